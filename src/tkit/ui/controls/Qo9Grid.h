#pragma once
// A nine-slice box drawn from a skin with an authoring scale grid: its width and height are those of the
// centre, and the borders keep their natural size.

#include "runtime/geom/Rectangle.h"
#include "tkit/display/Scale9Grid.h"
#include "tkit/ui/UIComponent.h"

namespace tkit::ui::controls {

class Qo9Grid : public UIComponent {
public:
    explicit Qo9Grid(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // Draws the skin at scale 1 into a nine-slice shape sized as the skin was shown, binds it, and
    // shows only the shape. The skin must be a sprite with a scale grid.
    void setSkin(const Ref<DisplayObject>& skin) override;

    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;

    const Ref<display::Scale9Grid>& grid() const { return grid_; }
    const runtime::geom::Rectangle& rect() const { return rect_; }

    BOOST_DESCRIBE_CLASS(Qo9Grid, (UIComponent), (), (), ())

private:
    Ref<display::Scale9Grid> grid_;
    runtime::geom::Rectangle rect_;
    double borderWidth_ = 0;
    double borderHeight_ = 0;
};

} // namespace tkit::ui::controls
