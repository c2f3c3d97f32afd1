/*
 * Keeps one fraction of a range, valueScale_, and derives the value, the thumb's place and the
 * events from it. Clicks, steps and drags go through setValueScale, which sends the change event
 * and writes the target; a bound field or list reports its own position through setValue, which
 * does neither, so the two directions do not feed each other. The range and thumb length come from
 * set, which the binding methods call before they place the thumb. During a drag the moving flag
 * gives the thumb to the pointer and setValue is ignored.
 */
#include "tkit/ui/controls/QoSliderBar.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/geom/Rectangle.h"
#include "tkit/event/UIEvent.h"
#include "tkit/utils/Mapper.h"

#include <algorithm>
#include <cmath>

namespace tkit::ui::controls {

using event::UIEvent;
using runtime::core::Event;
using runtime::core::Object;
using runtime::core::Value;
using runtime::display::MouseEvent;
using runtime::display::Stage;
using runtime::text::TextField;

namespace {

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

} // namespace

QoSliderBar::QoSliderBar(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void QoSliderBar::onSkinComplete()
{
    requireChild(img_rect != nullptr, "img_rect");
    requireChild(btn_slider != nullptr, "btn_slider");
    // Plain mouse events, whatever input mode the buttons use.
    btn_slider->addEventListener(MouseEvent::MOUSE_DOWN, {this, &QoSliderBar::thumbPressHandler});
    btn_slider->addEventListener(MouseEvent::MOUSE_UP, {this, &QoSliderBar::releaseHandler});
    img_rect->addEventListener(MouseEvent::CLICK, {this, &QoSliderBar::clickHandler});
    horizonType = img_rect->width() > img_rect->height();
    // Holds until set is called with a pageSize above 0, which resizes the thumb and measures the
    // travel again.
    travel_ = trackLength() - thumbLength();
    if (img_icon) {
        img_icon->setVisible(false);
        // It lies over the thumb's middle, where the thumb is grabbed.
        if (auto icon = runtime::core::cast<runtime::display::InteractiveObject>(img_icon)) {
            icon->setMouseEnabled(false);
        }
        if (auto icon = runtime::core::cast<runtime::display::DisplayObjectContainer>(img_icon)) {
            icon->setMouseChildren(false);
        }
    }
}

double QoSliderBar::trackLength() const { return horizonType ? img_rect->width() : img_rect->height(); }

double QoSliderBar::thumbLength() const { return horizonType ? btn_slider->width() : btn_slider->height(); }

double QoSliderBar::thumbPosition() const { return horizonType ? btn_slider->x() : btn_slider->y(); }

void QoSliderBar::setThumbPosition(double position)
{
    if (horizonType) {
        btn_slider->setX(position);
    } else {
        btn_slider->setY(position);
    }
}

double QoSliderBar::fractionAt(double position) const { return travel_ > 0 ? position / travel_ : 0; }

void QoSliderBar::bind(const Ref<Object>& object, const std::string& property, double maximum, double minimum,
    bool integerMode, double pageSize)
{
    // Binding does not write the property: set ends in setValue, which leaves the target alone.
    // The first write comes with the first setValueScale.
    target = object;
    varName = property;
    set(maximum, minimum, integerMode, pageSize);
}

void QoSliderBar::bindTextField(const Ref<TextField>& field)
{
    // The same field may come again, as textChangeHandler binds it anew after each edit to measure
    // its lines; then there is nothing to unbind.
    if (field != textField_) {
        unbindTextField();
    }
    textField_ = field;
    if (!field) {
        return;
    }
    field->addEventListener(Event::CHANGE, {this, &QoSliderBar::textChangeHandler});
    field->addEventListener(Event::SCROLL, {this, &QoSliderBar::textScrollHandler});
    const int lines = field->numLines();
    const int visible = field->bottomScrollV() - field->scrollV() + 1;
    bind(field, std::string(kScrollProperty), field->maxScrollV(), 1, true,
        lines > 0 ? static_cast<double>(visible) / lines : 1);
    // The thumb shows where the field stands, also when it is bound scrolled or an edit scrolls it.
    setValue(field->scrollV());
}

void QoSliderBar::textChangeHandler()
{
    if (textField_) {
        bindTextField(textField_);
    }
}

void QoSliderBar::textScrollHandler()
{
    if (textField_) {
        setValue(textField_->scrollV());
    }
}

void QoSliderBar::unbindTextField()
{
    if (textField_) {
        textField_->removeEventListener(Event::CHANGE, {this, &QoSliderBar::textChangeHandler});
        textField_->removeEventListener(Event::SCROLL, {this, &QoSliderBar::textScrollHandler});
        textField_ = nullptr;
    }
}

void QoSliderBar::bindDataList(const Ref<QoDataList>& list)
{
    if (list != dataList_) {
        unbindDataList();
    }
    dataList_ = list;
    if (!list) {
        return;
    }
    list->addEventListener(UIEvent::DATA_UPDATE, {this, &QoSliderBar::dataListChangeHandler});
    addEventListener(UIEvent::CHANGE, {this, &QoSliderBar::dataListSliderChangeHandler});
    dataListChangeHandler();
}

void QoSliderBar::dataListSliderChangeHandler()
{
    if (dataList_) {
        dataList_->showDataByIndex(static_cast<int>(value()));
    }
}

void QoSliderBar::dataListChangeHandler()
{
    if (!dataList_) {
        return;
    }
    // With 30 items in 10 slots the first index runs from 0 to 20 and the thumb takes a third of
    // the track. With 4 items the maximum of -6 is raised to 0 by set, and update hides the thumb.
    const int count = dataList_->totalItems();
    const int slots = dataList_->pageSize();
    set(count - slots, 0, true, count == 0 ? 1 : static_cast<double>(slots) / count);
    setValue(value());
    // Called directly, because setValue sends no change event that would bring the list to the new
    // index.
    dataList_->showDataByIndex(static_cast<int>(value()));
}

void QoSliderBar::unbindDataList()
{
    if (dataList_) {
        dataList_->removeEventListener(UIEvent::DATA_UPDATE, {this, &QoSliderBar::dataListChangeHandler});
        removeEventListener(UIEvent::CHANGE, {this, &QoSliderBar::dataListSliderChangeHandler});
        dataList_ = nullptr;
    }
}

void QoSliderBar::bindSliderList(const Ref<QoSliderList>& list)
{
    if (list != sliderList_) {
        unbindSliderList();
    }
    sliderList_ = list;
    if (!list) {
        return;
    }
    // The list's step sends its change event only with this switch on, and sliderListMoveHandler
    // depends on that event.
    list->sendEventSwitch = true;
    list->addEventListener(UIEvent::DATA_UPDATE, {this, &QoSliderBar::sliderListUpdateHandler});
    list->addEventListener(UIEvent::CHANGE, {this, &QoSliderBar::sliderListMoveHandler});
    addEventListener(UIEvent::CHANGE, {this, &QoSliderBar::sliderListSliderChangeHandler});
    sliderListUpdateHandler();
}

void QoSliderBar::sliderListSliderChangeHandler()
{
    if (sliderList_) {
        sliderList_->setProcess_value(value());
    }
}

void QoSliderBar::sliderListMoveHandler()
{
    if (sliderList_) {
        setValue(sliderList_->process_value());
    }
}

void QoSliderBar::sliderListUpdateHandler()
{
    if (!sliderList_) {
        return;
    }
    // An empty run shows in full.
    const double run = sliderList_->itemDatasLength * sliderList_->itemSpace;
    set(sliderList_->process_max(), 0, false, run > 0 ? sliderList_->maskLength / run : 1);
    // Where the list stands: new data start it again from the top, and a list may be bound scrolled.
    setValue(sliderList_->process_value());
}

void QoSliderBar::unbindSliderList()
{
    if (sliderList_) {
        sliderList_->removeEventListener(UIEvent::DATA_UPDATE, {this, &QoSliderBar::sliderListUpdateHandler});
        sliderList_->removeEventListener(UIEvent::CHANGE, {this, &QoSliderBar::sliderListMoveHandler});
        removeEventListener(UIEvent::CHANGE, {this, &QoSliderBar::sliderListSliderChangeHandler});
        sliderList_ = nullptr;
    }
}

void QoSliderBar::set(double maximum, double minimum, bool integerMode, double pageSize)
{
    // A maximum below the minimum collapses the range to the minimum, so len is never negative.
    max = std::max(maximum, minimum);
    min = minimum;
    len = max - min;
    intMode = integerMode;
    pageSize = std::min(pageSize, 1.0);
    if (pageSize > 0) {
        const double track = trackLength();
        // On a track of 200 a pageSize of 0.05 would give a thumb of 10; the lower bound makes it
        // 30 and leaves a travel of 170.
        const double thumb = std::clamp(track * pageSize, track * kMinThumbFraction, track);
        if (horizonType) {
            btn_slider->setWidth(thumb);
        } else {
            btn_slider->setHeight(thumb);
        }
        travel_ = track - thumb;
        if (moving) {
            // A thumb dragged while the range changes keeps to its new travel.
            followPointer();
        }
    }
    // The fraction survives a change of range, not the value: halfway in 0 to 10 becomes halfway
    // in 0 to 20, so 5 turns into 10. Callers that know the true position set it afterwards.
    // During a drag this call does nothing.
    setValue(value());
}

void QoSliderBar::clickHandler(MouseEvent& event)
{
    if (!btn_slider->visible()) {
        return;
    }
    const auto local = img_rect->globalToLocal({event.stageX(), event.stageY()});
    const double along = horizonType ? local.x : local.y;
    // The thumb's middle goes to the click, so half its length is taken off. With a track of 200
    // and a thumb of 50, a click at 100 gives 75 of 150, or 0.5; a click at 10 gives a negative
    // fraction, which setValueScale clamps to 0.
    setValueScale(fractionAt(along - thumbLength() / 2));
    // Needed because setValueScale leaves the thumb where it is.
    update();
}

void QoSliderBar::update()
{
    // Placed from value(), so in integer mode the thumb sits at the rounded value, not at the raw
    // fraction. An empty range would divide by zero, hence the test.
    setThumbPosition(len != 0 ? travel_ * (value() - min) / len : 0);
    btn_slider->setVisible(max > min);
    placeIcon();
}

void QoSliderBar::placeIcon()
{
    if (img_icon) {
        img_icon->setPosition(btn_slider->x() + btn_slider->width() / 2, btn_slider->y() + btn_slider->height() / 2);
        img_icon->setVisible(btn_slider->visible());
    }
}

void QoSliderBar::updateTargetValue()
{
    if (!target) {
        return;
    }
    // A listed field of that name goes first. If neither branch fits, nothing is written and no
    // error is raised.
    if (const auto* field = utils::Mapper::field(*target, varName)) {
        field->set(*target, Value(value()));
    } else if (auto text = runtime::core::cast<TextField>(target); text && varName == kScrollProperty) {
        // The runtime's field keeps its scroll position behind an accessor rather than a listed field.
        text->setScrollV(static_cast<int>(value()));
    }
}

void QoSliderBar::setValueScale(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    // In integer mode over 0 to 10, going from 0.52 to 0.54 stays at 5 and sends nothing, yet the
    // new fraction is stored. Outside integer mode each call sends the event, even for an equal
    // fraction.
    const bool changed = !intMode || roundHalfUp(fraction * len) != roundHalfUp(valueScale_ * len);
    valueScale_ = fraction;
    // A listener may dispose the bar.
    auto keep = self<QoSliderBar>();
    if (changed) {
        dispatchEvent(UIEvent(UIEvent::CHANGE));
    }
    // Tested after the dispatch, since a listener that disposes the bar sets the target to null.
    if (target) {
        updateTargetValue();
    }
}

double QoSliderBar::value() const
{
    const double v = min + len * valueScale_;
    return intMode ? roundHalfUp(v) : v;
}

void QoSliderBar::setValue(double v)
{
    // Bound objects report their position here while the bar is driving them; letting that through
    // during a drag would pull the thumb from under the pointer.
    if (moving) {
        return;
    }
    v = std::max(min, std::min(v, max));
    valueScale_ = max > min ? (v - min) / (max - min) : 0;
    update();
}

void QoSliderBar::upButtonHandler()
{
    // The raw fraction is kept, so small steps add up in integer mode: from 0 in a range of 0 to
    // 2, the first step makes 0.4, rounded to 0, and the second 0.8, rounded to 1.
    setValueScale(valueScale_ - kStepFraction);
    update();
}

void QoSliderBar::downButtonHandler()
{
    setValueScale(valueScale_ + kStepFraction);
    update();
}

void QoSliderBar::thumbPressHandler()
{
    auto* onStage = stage();
    // Without a stage there is nowhere to hear the pointer move or be released, so no drag begins.
    if (!onStage) {
        return;
    }
    moving = true;
    followPointer();
    // Added after the thumb's own drag listener, so that each move reads where the thumb went.
    auto dragStage = onStage->self<Stage>();
    dragStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &QoSliderBar::pointerMoveHandler});
    dragStage->addEventListener(MouseEvent::MOUSE_UP, {this, &QoSliderBar::releaseHandler});
    // Remembered so that the listeners are taken off the same stage, even if the bar has left it
    // by then.
    dragStage_ = dragStage;
}

void QoSliderBar::followPointer()
{
    // The bounds have no extent across the bar, which holds the thumb at 0 on that axis. They are
    // built from travel_, so set calls this again when the travel changes during a drag.
    runtime::geom::Rectangle bounds =
        horizonType ? runtime::geom::Rectangle{0, 0, travel_, 0} : runtime::geom::Rectangle{0, 0, 0, travel_};
    btn_slider->startMoveDrag(false, &bounds);
}

void QoSliderBar::pointerMoveHandler()
{
    if (moving) {
        // The icon rides the thumb as it is dragged, and stays with it where it is released.
        placeIcon();
        // No update follows: in integer mode the thumb glides with the pointer instead of snapping
        // to each whole value.
        setValueScale(fractionAt(thumbPosition()));
    }
}

void QoSliderBar::releaseHandler()
{
    // Also runs without a drag, from dispose or from a second release event; dragStage_ is then
    // empty and there are no stage listeners to remove.
    moving = false;
    if (btn_slider) {
        btn_slider->stopMoveDrag();
    }
    if (auto dragStage = dragStage_.lock()) {
        dragStage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &QoSliderBar::pointerMoveHandler});
        dragStage->removeEventListener(MouseEvent::MOUSE_UP, {this, &QoSliderBar::releaseHandler});
    }
    dragStage_.reset();
}

void QoSliderBar::dispose()
{
    const Ref<Object> keep = self();
    // The drag ends first, while the thumb and the stage reference are still there; the stage
    // would otherwise keep calling into a disposed bar.
    releaseHandler();
    unbindTextField();
    unbindDataList();
    unbindSliderList();
    target = nullptr;
    UIComponent::dispose();
}

} // namespace tkit::ui::controls
