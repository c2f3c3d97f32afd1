/*
 * Picks a page address from the settings by system and key and hands it to the browser service.
 * The two systems' tables treat an unknown key differently.
 */
#include "mobile/MoreGames.h"

#include "mobile/PhoneSettings.h"
#include "mobile/RudAne.h"
#include "phone/Extensions.h"
#include "runtime/core/Log.h"

namespace mobile {

void MoreGames::open(
    RudAne& ane, const std::optional<std::string>& iosKey, const std::optional<std::string>& androidKey)
{
    runtime::core::trace("more games");
    const auto& settings = PhoneSettings::current();
    auto& browser = *phone::Extensions::installed().browser;
    if (ane.isAndroid() || ane.isWindows()) {
        const auto& table = settings.androidPages;
        auto page = table.pages.find(androidKey.value_or(table.defaultKey));
        // An absent key was already replaced by the default; this second lookup serves a key that
        // was given but is not in the table.
        if (page == table.pages.end()) {
            page = table.pages.find(table.defaultKey);
        }
        browser.open(page != table.pages.end() ? page->second : std::string(), kWindow);
        return;
    }
    const auto& table = settings.iosPages;
    // An absent key still gets the default page here; only a key that the table lacks opens
    // nothing.
    if (auto page = table.pages.find(iosKey.value_or(table.defaultKey)); page != table.pages.end()) {
        browser.open(page->second, kWindow);
    }
}

} // namespace mobile
