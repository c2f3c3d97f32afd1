/*
 * Offers a text, picture and link to the system's share service, with title and text chosen by the
 * application's language. init() logs the service's state and attaches the result listeners;
 * share() sends the request, and its outcome comes back later as an event that is only logged.
 */
#include "mobile/NativeShare.h"

#include "mobile/RudAne.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/host/Application.h"

#include <fmt/format.h>

namespace mobile {

namespace {
phone::Share& service() { return *phone::Extensions::installed().share; }
constexpr runtime::geom::Rectangle kPosition{100, 100, 100, 0};
} // namespace

void NativeShare::init()
{
    try {
        const bool supported = service().isSupported();
        ane_.log(fmt::format("Share Supported: {}", supported));
        // Without support no listener is attached, so no result is logged. share() does its own
        // test with canShare() and does not depend on init().
        if (supported) {
            ane_.log("Share Version:   " + service().version());
            for (auto type :
                {phone::Share::COMPLETE, phone::Share::CANCELLED, phone::Share::FAILED, phone::Share::CLOSED}) {
                service().addEventListener(type, {this, &NativeShare::result});
            }
        }
    } catch (const std::exception& error) {
        ane_.log(std::string("ERROR::") + error.what());
    }
}

void NativeShare::result(runtime::core::Event& event)
{
    const auto& notice = phone::Notice::of(event);
    ane_.log(event.type() + "::" + notice.code + "::" + notice.data);
}

void NativeShare::share(const std::optional<std::string>& simplified, const std::optional<std::string>& traditional,
    const std::optional<std::string>& english, const runtime::core::Ref<runtime::display::BitmapData>& picture,
    const std::string& link)
{
    // The last text given, in the order simplified, traditional, English.
    std::optional<std::string> text = english ? english : traditional ? traditional : simplified;
    // Ends without a log line or a result for the caller.
    if (!service().canShare()) {
        return;
    }
    phone::Share::Options options;
    options.position = kPosition;
    options.openInOtherApp = false;
    const std::string& language = runtime::host::Application::instance().language();
    // The title follows the language alone, but the text changes only if one was given for it. In
    // "zh-TW" with just simplified and English texts, the title is traditional and the text stays
    // English, the fallback chosen above.
    if (language == "zh-CN") {
        options.title = "这游戏不错";
        if (simplified) {
            text = simplified;
        }
    } else if (language == "zh-TW") {
        options.title = "這遊戲不錯";
        if (traditional) {
            text = traditional;
        }
    } else {
        // Every other language code, "zh-HK" included, comes here.
        options.title = "This game is cool";
        if (english) {
            text = english;
        }
    }
    // The text is still unset if none of the three was given.
    service().share(text, picture, link, options);
}

} // namespace mobile
