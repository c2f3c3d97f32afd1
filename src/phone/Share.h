#pragma once
// The system's share sheet. It sends COMPLETE, CANCELLED, FAILED and CLOSED with the activity type (code)
// and an error text (data).

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"
#include "runtime/geom/Rectangle.h"

#include <optional>
#include <string>
#include <string_view>

namespace runtime::display {
class BitmapData;
}

namespace phone {

class Share : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view COMPLETE = "shareComplete";
    static constexpr std::string_view CANCELLED = "shareCancelled";
    static constexpr std::string_view FAILED = "shareFailed";
    static constexpr std::string_view CLOSED = "shareClosed";

    struct Options {
        runtime::geom::Rectangle position;
        bool openInOtherApp = true;
        std::string title;
    };

    virtual bool isSupported() = 0;
    virtual std::string version() = 0;
    virtual bool canShare() = 0;
    virtual void share(const std::optional<std::string>& text,
        const runtime::core::Ref<runtime::display::BitmapData>& picture, const std::string& link,
        const Options& options) = 0;
};

} // namespace phone
