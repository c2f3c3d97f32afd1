/*
 * Keeps one state name for the button and shows it as a frame of the background clip. Pointer
 * events, setEnabled and setSelected change the state and then call updateView, which lets
 * disabled and selected override the pointer state, moves the clip and places the caption again.
 * The frame map and the caption's resting place are taken when the skin is bound, so the drawing
 * depends on that step. Tips are registered outside the button and have to be withdrawn by it.
 */
#include "tkit/ui/controls/QoButton.h"

#include "common/SysSetting.h"
#include "common/center/SoundCenter.h"
#include "common/center/TipCenter.h"
#include "common/driver/TipDriver.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TouchEvent.h"

#include <array>

namespace tkit::ui::controls {

using runtime::core::Event;
using runtime::core::Value;
using runtime::display::MouseEvent;
using runtime::display::TouchEvent;

namespace {

// Frames of normal, hover, down, selected and disabled, by the background's frame count (5 or more: the last row).
constexpr std::array<std::array<int, 5>, 5> kFrameRows = {{
    {1, 1, 1, 1, 1},
    {1, 1, 2, 2, 2},
    {1, 2, 3, 3, 3},
    {1, 2, 3, 4, 3},
    {1, 2, 3, 4, 5},
}};

} // namespace

QoButton::QoButton(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void QoButton::constructed()
{
    UIComponent::constructed();
    // The button, not its art, is the target of every pointer event.
    setMouseChildren(false);
    setButtonMode(common::SysSetting::buttonUseHandCursor);
    setUseHandCursor(common::SysSetting::buttonUseHandCursor);
}

Value QoButton::frameMapFor(int totalFrames)
{
    // Clamping keeps the row index within 0 to 4. A clip of 3 frames gets row 2, where down,
    // selected and disabled share frame 3; a clip of 9 frames is treated like one of 5.
    const auto& row = kFrameRows[static_cast<std::size_t>(std::clamp(totalFrames, 1, 5) - 1)];
    Value map = Value::object();
    const std::array<std::string_view, 5> names = {NORMAL, HOVER, DOWN, SELECTED, DISABLED};
    for (std::size_t i = 0; i < names.size(); ++i) {
        map.asObject().set(names[i], Value(row[i]));
    }
    return map;
}

runtime::core::FieldList QoButton::withEnabledField(runtime::core::FieldList fields)
{
    // Reading and writing go through the virtual accessors, so setting the flag by name also
    // redraws the button.
    runtime::core::Field field;
    field.name = "enabled";
    field.type = typeid(bool);
    // Listed only for classes registered through registerClass, so the object is a button.
    field.get = [](const runtime::core::Object& object) {
        return Value(static_cast<const QoButton&>(object).enabled());
    };
    field.set = [](runtime::core::Object& object, const Value& value) {
        static_cast<QoButton&>(object).setEnabled(value.toBoolean());
        return true;
    };
    fields.push_back(std::move(field));
    return fields;
}

void QoButton::onSkinComplete()
{
    // Only press and release differ between the two modes; hover and leave are mouse events in
    // both.
    if (common::SysSetting::buttonUseTouchEvent) {
        addEventListener(TouchEvent::TOUCH_BEGIN, {this, &QoButton::touchHandler});
        addEventListener(TouchEvent::TOUCH_END, {this, &QoButton::touchHandler});
    } else {
        addEventListener(MouseEvent::MOUSE_DOWN, {this, &QoButton::mouseHandler});
        addEventListener(MouseEvent::MOUSE_UP, {this, &QoButton::mouseHandler});
    }
    addEventListener(MouseEvent::MOUSE_OVER, {this, &QoButton::mouseHandler});
    addEventListener(MouseEvent::MOUSE_OUT, {this, &QoButton::mouseHandler});
    // Binding starts the button afresh, whatever was set before. The members are written directly
    // so that the single updateView at the end draws the state once, after the frame map is ready.
    enabled_ = true;
    selected_ = false;
    status_ = NORMAL;
    if (text_text) {
        // This is the resting place that the pressed shift is measured from. Fractions are cut, so
        // an x of 12.7 becomes 12.
        originTextX = static_cast<int>(text_text->x());
        originTextY = static_cast<int>(text_text->y());
    }
    // A skin that is itself a clip serves as the background when no child was bound to mc_bg.
    if (!mc_bg) {
        mc_bg = runtime::core::cast<runtime::clip::MovieClip>(_skin);
    }
    requireChild(mc_bg != nullptr, "mc_bg");
    frameMap = frameMapFor(mc_bg->totalFrames());
    updateView();
}

void QoButton::pointerAt(std::string_view type)
{
    auto& sounds = *common::center::SoundCenter::getInstance();
    if (type == MouseEvent::MOUSE_DOWN || type == TouchEvent::TOUCH_BEGIN) {
        if (!sound_click.empty()) {
            sounds.play(sound_click, sound_volume);
        }
        status_ = DOWN;
    } else if (type == MouseEvent::MOUSE_UP || type == TouchEvent::TOUCH_END) {
        // A release leads to hover, not normal; a later leave event brings the button back to
        // normal.
        status_ = HOVER;
    } else if (type == MouseEvent::MOUSE_OVER) {
        if (!sound_hover.empty()) {
            sounds.play(sound_hover, sound_volume);
        }
        status_ = HOVER;
    } else if (type == MouseEvent::MOUSE_OUT) {
        status_ = NORMAL;
    } else {
        return;
    }
    updateView();
}

void QoButton::mouseHandler(Event& event) { pointerAt(event.type()); }

void QoButton::touchHandler(Event& event) { pointerAt(event.type()); }

void QoButton::updateView()
{
    if (!enabled_) {
        setMouseEnabled(false);
        status_ = DISABLED;
    } else {
        setMouseEnabled(true);
        // Without an overlay the selected frame wins over hover and down, so a selected button
        // does not react visibly to the pointer. With an overlay the selection shows there, and
        // the background goes on following the pointer.
        if (selected_ && !img_selected) {
            status_ = SELECTED;
        }
    }
    if (img_selected) {
        img_selected->setVisible(selected_);
    }
    // The frame has to change before the caption is looked up, since the lookup must find the
    // field of the new frame.
    gotoStatus();
    if (text_text) {
        // The frame just shown may hold its own caption field, which is the one to place and fill.
        auto container = skinAsContainer();
        auto shown =
            container ? runtime::core::cast<runtime::text::TextField>(container->getChildByName("text_text")) : nullptr;
        if (shown) {
            text_text = shown;
        }
        // The shift is added to the stored origin, not to the current position, so repeated
        // presses cannot make the caption drift. With an origin of 10 and a textFloat of 2 it sits
        // at 12 while pressed and at 10 otherwise.
        const int shift = status_ == DOWN ? textFloat : 0;
        text_text->setX(originTextX + shift);
        text_text->setY(originTextY + shift);
        text_text->setText(inText);
    }
}

void QoButton::gotoStatus()
{
    // There is no map until a skin is bound, and then the call does nothing.
    if (mc_bg && frameMap.isObject()) {
        mc_bg->gotoAndStop(frameMap[status_].toInt());
    }
}

void QoButton::setText(const std::string& text)
{
    // Without a caption field the text is dropped, not kept for a later skin.
    if (!text_text) {
        return;
    }
    inText = text;
    text_text->setText(text);
    updateView();
}

void QoButton::dropTip()
{
    if (hasTip) {
        common::driver::TipDriver::getInstance()->remove(self<DisplayObject>());
        hasTip = false;
    }
}

void QoButton::setTip(const std::string& text)
{
    // An empty text means no tip, and is the way to take one away.
    if (text.empty()) {
        dropTip();
        return;
    }
    auto me = self<DisplayObject>();
    // Any earlier tip is withdrawn before the new one is registered.
    common::driver::TipDriver::getInstance()->remove(me);
    common::center::TipCenter::registTextTip(me, Value(text));
    hasTip = true;
}

void QoButton::setEnabled(bool value)
{
    if (value == enabled_) {
        return;
    }
    // updateView has overwritten the state with disabled and does not restore it, so it must be
    // set back here or the button would stay on the disabled frame.
    if (value) {
        status_ = NORMAL;
    }
    enabled_ = value;
    updateView();
}

void QoButton::setSelected(bool value)
{
    if (value == selected_) {
        return;
    }
    // Leaves the selected state for the same reason. On a disabled button updateView turns this
    // back into disabled.
    if (!value) {
        status_ = NORMAL;
    }
    selected_ = value;
    updateView();
}

Ref<QoButton> QoButton::onClick(const runtime::core::Listener& handler, bool remove)
{
    auto me = self<QoButton>();
    if (!handler) {
        return me;
    }
    // The event type is chosen anew on each call, so a listener is found for removal only if the
    // touch setting is the same as when it was added.
    const std::string_view type = common::SysSetting::buttonUseTouchEvent ? TouchEvent::TOUCH_TAP : MouseEvent::CLICK;
    if (remove) {
        removeEventListener(type, handler);
    } else {
        addEventListener(type, handler);
    }
    return me;
}

void QoButton::switchSelectStatus(Event*) { setSelected(!selected_); }

void QoButton::reset()
{
    if (text_text) {
        inText.clear();
        text_text->setText("");
    }
    setVisible(true);
    setEnabled(true);
    setSelected(false);
    dropTip();
}

void QoButton::dispose()
{
    // Done first, while the button is still whole, since withdrawing the tip passes the button
    // itself.
    dropTip();
    UIComponent::dispose();
}

} // namespace tkit::ui::controls
