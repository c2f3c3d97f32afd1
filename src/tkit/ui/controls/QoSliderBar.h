#pragma once
// The skinned slider and scroll bar: a track and a draggable thumb standing for a value between a minimum
// and a maximum. It can drive a named property of an object, scroll a text field by lines, scroll a data
// list by items, or follow and drive a slider list.

#include "runtime/core/Object.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderList.h"

#include <string>

namespace tkit::ui::controls {

class QoSliderBar : public UIComponent {
public:
    // The shortest thumb, as a fraction of the track, however little of the content is visible.
    static constexpr double kMinThumbFraction = 0.15;
    // How far one step handler moves the value, as a fraction of the range.
    static constexpr double kStepFraction = 0.2;
    // The text field property the bar drives when it scrolls a field.
    static constexpr std::string_view kScrollProperty = "scrollV";

    explicit QoSliderBar(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // The track; a click on it moves the thumb there.
    Ref<runtime::display::Sprite> img_rect;
    Ref<QoButton> btn_slider;
    // Optional, kept centred on the thumb.
    Ref<DisplayObject> img_icon;
    // Decided from the track's shape when the skin is bound.
    bool horizonType = false;
    double max = 1;
    double min = 0;
    double len = 0;
    // The object whose property varName the bar drives.
    Ref<runtime::core::Object> target;
    std::string varName;
    // The value is rounded, and events come only when the rounded value changes.
    bool intMode = false;
    // True while the thumb is dragged.
    bool moving = false;

    // Binds target's property varName, then sets the range as set does.
    virtual void bind(const Ref<runtime::core::Object>& target, const std::string& varName, double max = 1,
        double min = 0, bool intMode = false, double pageSize = 0);
    // Scrolls the field line by line, and follows its edits and scrolls.
    virtual void bindTextField(const Ref<runtime::text::TextField>& field);
    // Shows the list's data from the bar's value, and follows the list's data.
    virtual void bindDataList(const Ref<QoDataList>& list);
    virtual void dataListSliderChangeHandler();
    virtual void dataListChangeHandler();
    // Follows the list's scroll position and drives it; neither side's write sends a change, so the two
    // never echo each other.
    virtual void bindSliderList(const Ref<QoSliderList>& list);
    virtual void sliderListSliderChangeHandler();
    virtual void sliderListMoveHandler();
    virtual void sliderListUpdateHandler();
    // The range, the integer mode and, for a pageSize above 0, the thumb's length as that fraction of the
    // track (at least kMinThumbFraction, at most all of it).
    virtual void set(double max = 1, double min = 0, bool intMode = false, double pageSize = 0);
    void onSkinComplete() override;
    virtual void clickHandler(runtime::display::MouseEvent& event);
    // Places the thumb and the icon at the value.
    virtual void update();
    // Writes the value into the target's property, when it has one of that name.
    virtual void updateTargetValue();
    // Where the value lies in the range, 0 to 1. Writing sends "qochange" (in integer mode only when the
    // rounded value changes) and drives the target.
    virtual double valueScale() const { return valueScale_; }
    virtual void setValueScale(double fraction);
    // Rounded half up in integer mode.
    virtual double value() const;
    // Clamped to the range; ignored while the thumb is dragged. Sends nothing and drives nothing.
    virtual void setValue(double value);
    // One step toward the minimum or the maximum; usable as a step button's listener.
    virtual void upButtonHandler();
    virtual void downButtonHandler();
    void dispose() override;

    BOOST_DESCRIBE_CLASS(QoSliderBar, (UIComponent),
        (img_rect, btn_slider, img_icon, horizonType, max, min, len, varName, intMode, moving), (), ())

private:
    void thumbPressHandler();
    // The thumb follows the pointer from where it was grabbed, along the axis and within the travel.
    void followPointer();
    // A release on the thumb or anywhere on the stage ends the drag.
    void releaseHandler();
    void pointerMoveHandler();
    void textChangeHandler();
    void textScrollHandler();
    // Stops following the text field, the data list or the slider list, when one is held.
    void unbindTextField();
    void unbindDataList();
    void unbindSliderList();
    double trackLength() const;
    double thumbLength() const;
    double thumbPosition() const;
    // Centres the icon, when there is one, on the thumb, and shows it with the thumb.
    void placeIcon();
    void setThumbPosition(double position);
    // A thumb position as a fraction of the travel; 0 when the thumb fills the track.
    double fractionAt(double position) const;

    double valueScale_ = 0;
    // How far the thumb can move along the bar.
    double travel_ = 0;
    Ref<runtime::text::TextField> textField_;
    Ref<QoDataList> dataList_;
    Ref<QoSliderList> sliderList_;
    // The stage whose pointer moves and releases the drag follows.
    runtime::core::WeakRef<runtime::display::Stage> dragStage_;
};

} // namespace tkit::ui::controls
