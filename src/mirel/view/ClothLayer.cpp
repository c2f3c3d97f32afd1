/*
 * Answers for depth and flashing are worked out from the garment, part index and switch at each
 * call, so changes to them count at once; the picture changes only when dressOn runs.
 */
#include "mirel/view/ClothLayer.h"

#include "mirel/data/Table.h"

#include <utility>

namespace mirel::view {

namespace {

// The flashShow values from which a new part flashes, and from which the particle clip plays too.
constexpr double kFlash = 1;
constexpr double kFlashParticle = 2;

} // namespace

ClothLayer::ClothLayer(runtime::core::Ref<element::ClothVo> garment, int partIndex)
    : cloth(std::move(garment))
    , part(partIndex)
{
}

// An index outside the garment's parts throws; a negative one becomes a huge number in the cast
// and throws too.
const data::ClothPart& ClothLayer::clothPart() const { return cloth->parts().at(static_cast<std::size_t>(part)); }

const data::LayerRow* ClothLayer::layerRow() const { return data::Table::layer(layer()); }

double ClothLayer::sortValue() const
{
    const data::LayerRow* row = layerRow();
    // Without a row or a second depth, a switched part keeps its layer's own number.
    return swit && row && row->switchLayer ? *row->switchLayer : layer();
}

bool ClothLayer::showFlash() const
{
    const data::LayerRow* row = layerRow();
    return row && row->flashShow >= kFlash;
}

bool ClothLayer::showFlashParticle() const
{
    const data::LayerRow* row = layerRow();
    return row && row->flashShow >= kFlashParticle;
}

void ClothLayer::dressOn()
{
    const data::ClothPart& shown = clothPart();
    // A repeated call replaces the earlier picture.
    if (img) {
        img->dispose();
    }
    img = runtime::core::make<tkit::display::NetBitImg>("", 0, 0, true, true);
    img->setX(shown.fix.x);
    img->setY(shown.fix.y);
    addChild(img);
    img->load(shown.img);
}

} // namespace mirel::view
