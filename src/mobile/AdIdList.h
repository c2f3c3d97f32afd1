#pragma once
// The remote list of advert identifiers: one element per game category, under it the AdMob units and
// weight and the InMobi key and weight.

#include <string>
#include <string_view>

namespace mobile {

struct AdIdList {
    static constexpr std::string_view kPath = "/AdIDs/AdIDs.xml";

    std::string admobBanner;
    std::string admobInters;
    std::string inmobi;
    int admobShowRate = 0;
    int inmobiShowRate = 0;

    // The values of one category; a missing element gives an empty identifier or a weight of 0. Throws
    // runtime::core::XmlElement::ParseError for text that is not well-formed XML.
    static AdIdList read(std::string_view xml, std::string_view category);
};

} // namespace mobile
