/*
 * Reads one category's advert settings from XML: it finds the category's element under the root,
 * then the element of each network, and copies their texts and weights into a plain struct.
 */
#include "mobile/AdIdList.h"

#include "runtime/core/Convert.h"
#include "runtime/core/XmlElement.h"

namespace mobile {

namespace {

using runtime::core::XmlElement;

std::string textAt(const XmlElement* parent, std::string_view name)
{
    // A null parent is passed through as a missing element, so read can chain lookups untested: an
    // absent category yields empty identifiers and weights of 0.
    const XmlElement* element = parent != nullptr ? parent->child(name) : nullptr;
    return element != nullptr ? element->text() : std::string();
}

// A weight is read as a number and cut to a whole one; text that is no number gives 0.
int weightAt(const XmlElement* parent)
{
    return runtime::core::convert::toInt32(runtime::core::convert::toNumber(textAt(parent, "showRate")));
}

} // namespace

AdIdList AdIdList::read(std::string_view xml, std::string_view category)
{
    const XmlElement root = XmlElement::parse(xml);
    const XmlElement* entry = root.child(category);
    const XmlElement* admob = entry != nullptr ? entry->child("admob") : nullptr;
    const XmlElement* inmobi = entry != nullptr ? entry->child("inmobi") : nullptr;
    AdIdList list;
    list.admobBanner = textAt(admob, "banner");
    list.admobInters = textAt(admob, "inters");
    list.admobShowRate = weightAt(admob);
    list.inmobi = textAt(inmobi, "inters");
    list.inmobiShowRate = weightAt(inmobi);
    return list;
}

} // namespace mobile
