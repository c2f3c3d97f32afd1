#pragma once
// A garment's picture for the wardrobe and shop rows: drawn once from a figure that wears the body and
// the garment, cut to the rectangle of the garment's layer, and kept in the bitmap cache for the rest of
// the run, so that every later picture of the garment shares it without drawing.
//
//     box->loadImg(make<ClothListImg>(id));

#include "mirel/element/ClothVo.h"
#include "mirel/view/PoseMan.h"
#include "runtime/display/Bitmap.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/containers/QoImgContainer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirel::view {

class ClothListImg : public tkit::ui::UIComponent {
public:
    static constexpr std::string_view kCachePrefix = "CLOTH_IMG_";
    // The rectangle every picture is stretched to, whatever the size of its garment's rectangle.
    static constexpr std::string_view kSizeArea = "area_default";

    // Sized to kSizeArea from the start. Shows the cached picture at once, or draws it once the figure
    // has its pictures. A garment without a row, or whose layer names no rectangle, is a SheetError.
    explicit ClothListImg(std::int32_t clothid);

    runtime::core::Ref<element::ClothVo> cv;
    // The figure that draws the picture; only while the picture was not cached when this was made.
    runtime::core::Ref<PoseMan> poseMan;
    // The picture shown; none until it is drawn, and none for good when a picture of the figure cannot
    // be loaded.
    runtime::core::Ref<runtime::display::Bitmap> dis;
    // The cache name of the picture.
    std::string bitname;

    // Shows the picture in the box, scaled down to fit `padding` inside it on every side (never up) and
    // centred. The picture keeps its fixed size whatever it is asked to measure, so it is scaled here
    // rather than by the box.
    static void showIn(
        tkit::ui::containers::QoImgContainer& box, const runtime::core::Ref<ClothListImg>& picture, double padding);

protected:
    void constructed() override;

private:
    // The figure's first placement: the body and the garment are on.
    void drawHandler(runtime::core::Event& event);
    void show();

    runtime::geom::Rectangle area_;
};

} // namespace mirel::view
