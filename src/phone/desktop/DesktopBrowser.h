#pragma once
// Opens a page with the desktop's own browser.

#include "phone/Browser.h"

namespace phone::desktop {

class DesktopBrowser : public Browser {
public:
    void open(const std::string& url, const std::string& window) override;
};

} // namespace phone::desktop
