#pragma once
// Sharing on a desktop: there is no share sheet.

#include "phone/Share.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopShare : public Share {
public:
    bool isSupported() override { return false; }
    std::string version() override { return "none"; }
    bool canShare() override { return false; }
    void share(const std::optional<std::string>&, const runtime::core::Ref<runtime::display::BitmapData>&,
        const std::string&, const Options&) override
    {
        Unsupported::say("share");
    }
};

} // namespace phone::desktop
