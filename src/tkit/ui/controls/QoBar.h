#pragma once
// A value bar: a fill whose width shows a fraction, with an optional lagging buffer fill, a marker at the
// fill's end and a text of the current value over the maximum.

#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"

namespace tkit::ui::controls {

class QoBar : public UIComponent {
public:
    // The seconds a fill, buffer or marker takes to reach its new width or place.
    static constexpr double kTweenSeconds = 0.5;

    explicit QoBar(Ref<DisplayObject> skin = nullptr);

    Ref<DisplayObject> img_bar;
    Ref<DisplayObject> img_bufbar;
    Ref<DisplayObject> img_icon;
    Ref<runtime::text::TextField> text_info;
    // Whether a bar without a buffer fill tweens its fill; each setValue stores its last argument here.
    bool buff = false;
    // Puts the marker at the fill's y when the skin is bound.
    bool iconUseOldHight = false;

    // Shows cur of max: the fraction cur / (max - min), none when max equals min.
    void setValue(double cur, double max, double min = 0, bool animate = true);
    // Shows the fraction v (clamped to 0..1) with the buffer animation.
    void toValue(double v);
    double value() const { return value_; }
    // Sets the fraction (clamped to 0..1) without the buffer animation.
    void setValue(double v);
    // A full bar and an empty text.
    void reset() override;
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        QoBar, (UIComponent), (img_bar, img_bufbar, img_icon, text_info, buff, iconUseOldHight), (), ())

protected:
    virtual void updateView(bool buffmovie = true);

private:
    double fullWidth_ = 0;
    double value_ = 1;
};

} // namespace tkit::ui::controls
