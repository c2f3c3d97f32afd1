/*
 * Holds the arguments of the latest share; a second call overwrites them, though the log gains
 * another line.
 */
#pragma once
// A share sheet that keeps what it was given.

#include "mobile/support/Calls.h"
#include "phone/Share.h"

namespace mobile_test {

class RecordingShare : public phone::Share {
public:
    Calls calls;
    bool supported = true;
    bool sharing = true;
    // Stays empty both before a share and after one without text, so the call log tells the two
    // apart.
    std::optional<std::string> text;
    std::string link;
    Options options;

    bool isSupported() override { return supported; }
    std::string version() override { return "3.0"; }
    bool canShare() override { return sharing; }
    // The picture is not recorded.
    void share(const std::optional<std::string>& given, const runtime::core::Ref<runtime::display::BitmapData>&,
        const std::string& givenLink, const Options& givenOptions) override
    {
        text = given;
        link = givenLink;
        options = givenOptions;
        calls("share");
    }
};

} // namespace mobile_test
