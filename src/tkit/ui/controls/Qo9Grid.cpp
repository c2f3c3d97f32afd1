/*
 * Turns a skin's scale grid into a nine-slice shape and reports sizes in terms of the grid's
 * centre. Binding a skin measures it, draws it into a bitmap, slices that by the grid rectangle
 * and shows the slices in the skin's place. The border sizes worked out then are what the size
 * getters and setters subtract and add later, and until a shape exists those calls go to the base
 * class.
 */
#include "tkit/ui/controls/Qo9Grid.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "tkit/ui/SkinError.h"

#include <algorithm>
#include <cmath>

namespace tkit::ui::controls {

using runtime::core::make;

namespace {

// The smallest bitmap side the drawing gets, so that an empty skin still makes a picture.
constexpr int kMinSide = 1;

} // namespace

Qo9Grid::Qo9Grid(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void Qo9Grid::setSkin(const Ref<DisplayObject>& skin)
{
    if (!skin) {
        UIComponent::setSkin(skin);
        return;
    }
    auto sprite = runtime::core::cast<runtime::display::Sprite>(skin);
    if (!sprite || !sprite->scale9Grid()) {
        _skin = skin;
        throw SkinError("skin " + skinName() + " is no sprite with a scale grid");
    }
    // Read before the scale is reset: setting scale 1 changes the sprite's width and height, and
    // the size it was shown at would be lost.
    const double shownWidth = sprite->width();
    const double shownHeight = sprite->height();
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    rect_ = *sprite->scale9Grid();
    const double naturalWidth = sprite->width();
    const double naturalHeight = sprite->height();
    // Drawn from the skin's origin to the right and down: what lies left of or above it is cut.
    auto bitmap = make<runtime::display::BitmapData>(std::max(kMinSide, static_cast<int>(std::ceil(naturalWidth))),
        std::max(kMinSide, static_cast<int>(std::ceil(naturalHeight))), true, 0x00000000);
    bitmap->draw(*sprite);
    grid_ = make<display::Scale9Grid>(bitmap, rect_);
    UIComponent::setSkin(skin);
    // Both borders of an axis together: a skin 100 wide with a centre 60 wide gives 40.
    // setWidth(200) then makes the shape 240 wide, and width() gives 200 back.
    borderWidth_ = naturalWidth - rect_.width;
    borderHeight_ = naturalHeight - rect_.height;
    // The base call binds the skin; only the shape may stay on show, so the skin is taken out
    // again.
    DisplayObjectContainer::removeChild(*skin);
    grid_->setSize(shownWidth, shownHeight);
    addChild(grid_);
}

double Qo9Grid::width() const { return grid_ ? grid_->width() - borderWidth_ : UIComponent::width(); }

void Qo9Grid::setWidth(double width)
{
    if (grid_) {
        grid_->setWidth(width + borderWidth_);
    } else {
        UIComponent::setWidth(width);
    }
}

double Qo9Grid::height() const { return grid_ ? grid_->height() - borderHeight_ : UIComponent::height(); }

void Qo9Grid::setHeight(double height)
{
    if (grid_) {
        grid_->setHeight(height + borderHeight_);
    } else {
        UIComponent::setHeight(height);
    }
}

} // namespace tkit::ui::controls
