/*
 * Makes a garment's list picture by dressing a figure in the body and the garment and copying the
 * rectangle of the garment's layer into a bitmap. The bitmap is cached under the garment's id, so
 * a later picture of the same garment shows during construction, while the first waits for the
 * figure's COMPLETE. Either way show stretches it to the common size from sizeArea.
 */
#include "mirel/view/ClothListImg.h"

#include "mirel/data/SheetError.h"
#include "mirel/data/Table.h"
#include "runtime/core/Event.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "tkit/display/BitFactory.h"

#include <algorithm>
#include <cmath>

namespace mirel::view {

using runtime::core::make;
using tkit::display::BitFactory;

namespace {

const runtime::geom::Rectangle& sizeArea()
{
    const runtime::geom::Rectangle* rect = data::Table::area(ClothListImg::kSizeArea);
    if (!rect) {
        throw data::SheetError("the garment pictures' rectangle \"" + std::string(ClothListImg::kSizeArea) +
            "\" is not in the art's rectangles");
    }
    return *rect;
}

runtime::geom::Rectangle clothArea(const element::ClothVo& cloth)
{
    if (auto area = cloth.area()) {
        return *area;
    }
    throw data::SheetError("garment " + std::to_string(cloth.id) + ": the row of its layer names no rectangle");
}

} // namespace

// clothArea reads cv, so cv must stay declared ahead of area_. A missing rectangle throws here,
// before anything is drawn.
ClothListImg::ClothListImg(std::int32_t clothid)
    : UIComponent(nullptr, false, sizeArea().width, sizeArea().height)
    , cv(make<element::ClothVo>(clothid))
    , bitname(std::string(kCachePrefix) + std::to_string(clothid))
    , area_(clothArea(*cv))
{
}

void ClothListImg::constructed()
{
    UIComponent::constructed();
    if (BitFactory::hasBitmapData(bitname)) {
        show();
        return;
    }
    poseMan = make<PoseMan>();
    // Listening comes before dressing, so a figure that completes at once is still heard.
    poseMan->addEventListener(runtime::core::Event::COMPLETE, {this, &ClothListImg::drawHandler});
    poseMan->dressOn({data::Table::settings2().show_body.get(), cv->id});
}

void ClothListImg::drawHandler(runtime::core::Event& /*event*/)
{
    poseMan->removeEventListener(runtime::core::Event::COMPLETE, {this, &ClothListImg::drawHandler});
    // The rectangle may lie on fractions of a pixel; the picture holds all of it.
    auto picture = make<runtime::display::BitmapData>(
        static_cast<int>(std::ceil(area_.width)), static_cast<int>(std::ceil(area_.height)), true, 0x00000000);
    // The shift brings the rectangle's corner to the bitmap's origin: a corner at (120, 80) is
    // drawn at (0, 0).
    picture->draw(*poseMan, runtime::geom::Matrix::translation(-area_.x, -area_.y), std::nullopt,
        runtime::display::BlendMode::Normal, std::nullopt, true);
    BitFactory::mappingBitmapData(bitname, picture);
    show();
}

void ClothListImg::show()
{
    if (dis) {
        removeChild(*dis);
    }
    dis = BitFactory::createBitmap(bitname, "auto", true);
    addChild(dis);
    const runtime::geom::Rectangle& size = sizeArea();
    dis->setWidth(size.width);
    dis->setHeight(size.height);
}

void ClothListImg::showIn(
    tkit::ui::containers::QoImgContainer& box, const runtime::core::Ref<ClothListImg>& picture, double padding)
{
    box.reset();
    const double boxWidth = box.width() - 2 * padding;
    const double boxHeight = box.height() - 2 * padding;
    // The 1.0 keeps small pictures from being enlarged. A 160 by 80 picture in a 100 by 100 box
    // with padding 10 gets min(1, 80/160, 80/80) = 0.5.
    const double scale = std::min({1.0, boxWidth / picture->width(), boxHeight / picture->height()});
    picture->setScaleX(scale);
    picture->setScaleY(scale);
    box.loadImg(picture, false, false);
    // width and height are taken as unscaled, hence the factor; the picture above covers 80 by 40
    // and lands at (10, 30).
    picture->setPosition((box.width() - picture->width() * scale) / 2, (box.height() - picture->height() * scale) / 2);
}

} // namespace mirel::view
