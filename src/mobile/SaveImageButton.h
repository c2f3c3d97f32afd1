#pragma once
// The picture-saving button: made once from the game's art; its action is still only a trace line, and
// the stored picture is not read.

#include "runtime/core/Object.h"

namespace runtime::display {
class BitmapData;
class DisplayObject;
class InteractiveObject;
} // namespace runtime::display

namespace mobile {

class RudAne;

class SaveImageButton : public runtime::core::Object {
public:
    static constexpr const char* kSymbol = "SaveImageBtn";

    explicit SaveImageButton(RudAne& ane)
        : ane_(ane)
    {
    }

    runtime::core::Ref<runtime::display::DisplayObject> button();
    void enable(const runtime::core::Ref<runtime::display::InteractiveObject>& target);
    void store(const runtime::core::Ref<runtime::display::BitmapData>& picture) { picture_ = picture; }
    // The save action.
    static void save();

private:
    RudAne& ane_;
    runtime::core::Ref<runtime::display::DisplayObject> button_;
    runtime::core::Ref<runtime::display::BitmapData> picture_;
};

} // namespace mobile
