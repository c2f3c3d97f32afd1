/*
 * Turns a value into a fraction from 0 to 1 and the fraction into the width of a fill. Both
 * setValue forms and toValue store the clamped fraction and end in updateView, which alone changes
 * the widths after binding. Binding must come first, because it records the width that stands for
 * a full bar.
 */
#include "tkit/ui/controls/QoBar.h"

#include "runtime/core/Convert.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace tkit::ui::controls {

using runtime::tween::Tween;

QoBar::QoBar(Ref<DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void QoBar::onSkinComplete()
{
    requireChild(img_bar != nullptr, "img_bar");
    // The fill's width at this moment counts as 100 percent, so the skin must hold the fill at
    // full length when it is bound.
    fullWidth_ = img_bar->width();
    if (img_bufbar) {
        img_bufbar->setPosition(img_bar->x(), img_bar->y());
        img_bufbar->setWidth(img_bar->width());
    }
    if (img_icon) {
        if (iconUseOldHight) {
            img_icon->setY(img_bar->y());
        }
        img_icon->setX(img_bar->x() + fullWidth_);
    }
}

void QoBar::setValue(double cur, double max, double min, bool animate)
{
    // Raised before the text is written, so with a min of 0 a cur of -5 reads as 0. The text is
    // not capped above: 150 of 100 keeps its 150, while the fraction 1.5 is clamped to a full bar.
    cur = std::max(cur, min);
    if (text_info) {
        text_info->setText(
            runtime::core::convert::numberToString(cur) + "/" + runtime::core::convert::numberToString(max));
    }
    // Only max loses min; a range of nothing shows an empty bar rather than a division by zero.
    const double range = max - min;
    const double fraction = range == 0 ? 0 : cur / range;
    if (animate) {
        toValue(fraction);
    } else {
        setValue(fraction);
    }
    buff = animate;
}

void QoBar::toValue(double v)
{
    value_ = std::clamp(v, 0.0, 1.0);
    updateView(true);
}

void QoBar::setValue(double v)
{
    value_ = std::clamp(v, 0.0, 1.0);
    updateView(false);
}

void QoBar::reset()
{
    setValue(1.0);
    if (text_info) {
        text_info->setText("");
    }
}

void QoBar::updateView(bool buffmovie)
{
    if (!img_bar) {
        return;
    }
    const double target = fullWidth_ * value_;
    if (img_bufbar) {
        // A running tween would go on writing the width and undo the value set next.
        Tween::killTweensOf(img_bar.get());
        img_bar->setWidth(target);
        // The buffer trails only a falling value. With a full width of 200, going from 0.8 to 0.5
        // sets the fill to 100 at once and lets the buffer slide from 160 to 100. On a rise the
        // buffer would be shorter than the fill, so it jumps along.
        if (!buffmovie || img_bufbar->width() < img_bar->width()) {
            Tween::killTweensOf(img_bufbar.get());
            img_bufbar->setWidth(img_bar->width());
        } else {
            Tween::to(img_bufbar, kTweenSeconds, {{"width", img_bar->width()}});
        }
    } else if (buff) {
        Tween::to(img_bar, kTweenSeconds, {{"width", target}});
        if (img_icon) {
            Tween::to(img_icon, kTweenSeconds, {{"x", img_bar->x() + target}});
        }
    } else {
        Tween::killTweensOf(img_bar.get());
        img_bar->setWidth(target);
        if (img_icon) {
            // A tween of an earlier update would carry the marker away from the fill's end.
            Tween::killTweensOf(img_icon.get());
        }
    }
    if (img_icon) {
        img_icon->setX(img_bar->x() + img_bar->width());
    }
}

} // namespace tkit::ui::controls
