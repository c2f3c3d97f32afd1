#pragma once
// One part of a worn garment on the dress-up figure: the part's picture at its offset, drawn at the
// depth of its layer, or at its layer's second depth while switched.

#include "mirel/data/ClothPart.h"
#include "mirel/data/LayerRow.h"
#include "mirel/element/ClothVo.h"
#include "tkit/display/NetBitImg.h"
#include "tkit/display/QoSprite.h"

namespace mirel::view {

class ClothLayer : public tkit::display::QoSprite {
public:
    // The garment, shared by all the parts of one placement of it.
    runtime::core::Ref<element::ClothVo> cloth;
    // Index into the garment's parts.
    int part = 0;
    // The part's picture, once dressOn has run.
    runtime::core::Ref<tkit::display::NetBitImg> img;
    // Drawn at the layer's second depth.
    bool swit = false;

    explicit ClothLayer(runtime::core::Ref<element::ClothVo> garment, int partIndex = 0);

    const data::ClothPart& clothPart() const;
    double layer() const { return clothPart().layer; }
    // The depth the figure stacks this part at.
    double sortValue() const;
    bool showFlash() const;
    bool showFlashParticle() const;

    // Shows the part's picture at its offset: at once when the picture is cached, else once it has
    // loaded, with the red cross in its place when it cannot be.
    void dressOn();

private:
    // The row of the part's layer; none when the layer table has no such layer.
    const data::LayerRow* layerRow() const;
};

} // namespace mirel::view
