#pragma once
// Sharing a text with a picture and a link through the system's share sheet, titled in the device's
// language.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <optional>
#include <string>

namespace runtime::display {
class BitmapData;
}

namespace mobile {

class RudAne;

class NativeShare : public runtime::core::Object {
public:
    explicit NativeShare(RudAne& ane)
        : ane_(ane)
    {
    }

    void init();
    void share(const std::optional<std::string>& simplified, const std::optional<std::string>& traditional,
        const std::optional<std::string>& english, const runtime::core::Ref<runtime::display::BitmapData>& picture,
        const std::string& link);

private:
    void result(runtime::core::Event& notice);

    RudAne& ane_;
};

} // namespace mobile
