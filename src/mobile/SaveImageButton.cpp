/*
 * Makes the picture button on first request, keeps it, and routes clicks on it, or on other
 * objects given to enable(), through RudAne to save().
 */
#include "mobile/SaveImageButton.h"

#include "mobile/RudAne.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Log.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

namespace mobile {

runtime::core::Ref<runtime::display::DisplayObject> SaveImageButton::button()
{
    // The listener is added only while the button is being made, so repeated calls return the same
    // object without adding another.
    if (!button_) {
        auto made =
            runtime::core::cast<runtime::display::InteractiveObject>(runtime::clip::Library::shared()->create(kSymbol));
        if (!made) {
            // Without the authored art the button is an empty sprite, so callers always get one.
            made = runtime::core::make<runtime::display::Sprite>();
        }
        enable(made);
        button_ = made;
    }
    return button_;
}

void SaveImageButton::enable(const runtime::core::Ref<runtime::display::InteractiveObject>& target)
{
    // A null target is ignored. The click goes through RudAne instead of calling save() here, so
    // it takes the same path as a direct call.
    if (target) {
        target->addEventListener(runtime::display::MouseEvent::CLICK,
            {&ane_, [this](runtime::core::Event& event) { ane_.SaveImageToCameraRoll(&event); }});
    }
}

void SaveImageButton::save() { runtime::core::trace("SaveImageToCameraRoll..."); }

} // namespace mobile
