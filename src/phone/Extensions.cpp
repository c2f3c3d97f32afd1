/*
 * Holds the program's single set of extensions in a function-local static, built from the desktop
 * forms on first use and afterwards read or replaced as a whole.
 */
#include "phone/Extensions.h"

#include "phone/desktop/DesktopAdManager.h"
#include "phone/desktop/DesktopAdMob.h"
#include "phone/desktop/DesktopBrowser.h"
#include "phone/desktop/DesktopDialogs.h"
#include "phone/desktop/DesktopGameService.h"
#include "phone/desktop/DesktopNotifications.h"
#include "phone/desktop/DesktopRatingPrompt.h"
#include "phone/desktop/DesktopShare.h"
#include "phone/desktop/DesktopVideoAds.h"

namespace phone {

namespace {
Extensions& current()
{
    static Extensions extensions = Extensions::desktop();
    return extensions;
}
} // namespace

Extensions Extensions::desktop()
{
    using namespace desktop;
    using runtime::core::make;
    // Aggregate initialisation: the order here must follow the member order of Extensions.
    return {make<DesktopVideoAds>(), make<DesktopAdManager>(), make<DesktopAdMob>(), make<DesktopRatingPrompt>(),
        make<DesktopGameService>(), make<DesktopDialogs>(), make<DesktopNotifications>(), make<DesktopShare>(),
        make<DesktopBrowser>()};
}

const Extensions& Extensions::installed() { return current(); }

// Assigns into the same object, so references from installed() stay valid and see the new set.
void Extensions::install(Extensions extensions) { current() = std::move(extensions); }

} // namespace phone
