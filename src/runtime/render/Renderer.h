#pragma once
// Draws the stage's tree into the host's pixels, on the CPU at device resolution, and only where
// something changed: each frame it compares every changed object's old and new device bounds, clips to
// that damage and draws the tree there. A still frame draws nothing.

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/PixelView.h"

#include <memory>
#include <vector>

struct _cairo;

namespace runtime::display {
class DisplayObject;
class Stage;
} // namespace runtime::display

namespace runtime::render {

class Renderer {
public:
    explicit Renderer(display::Stage& stage);

    // Draws one object and everything inside it onto a cairo context (bitmap data's draw): its own
    // transform, colour and visibility left out, its filters and mask kept.
    static void drawObject(_cairo* cr, const display::DisplayObject& object, const geom::Matrix& matrix,
        const geom::ColorTransform& color, int width, int height);

    // Draws what changed since the last call; returns the rectangles drawn (device pixels). The target
    // must hold the previous frame's pixels; another size or buffer is drawn whole.
    std::vector<geom::Rectangle> render(const PixelView& target);
    // Draws everything without changing what the renderer knows of the last frame.
    void drawEverything(const PixelView& target);
    // Device pixels to draw again at the next render.
    void addDamage(const geom::Rectangle& deviceRect);
    void redrawAll() { full_ = true; }
    // An object drawn fast while its scale changed is drawn again once it stands still.
    void settleLater(const display::DisplayObject& object);
    // Counts the frames drawn.
    std::uint64_t frame() const { return frame_; }

    // Above this many separate rectangles the damage becomes their one bounding box.
    static constexpr std::size_t kMaxDamageRects = 12;

private:
    using Step = geom::Rectangle (Renderer::*)(display::DisplayObject&, const geom::Matrix&);
    // The device bounds of the object's content and of its children, each child taken by `step`.
    geom::Rectangle gather(display::DisplayObject& object, const geom::Matrix& device, Step step);
    geom::Rectangle collect(display::DisplayObject& object, const geom::Matrix& device);
    geom::Rectangle measure(display::DisplayObject& object, const geom::Matrix& device);
    geom::Rectangle finishBounds(
        const display::DisplayObject& object, const geom::Matrix& device, geom::Rectangle bounds) const;
    void draw(_cairo* cr, const geom::Rectangle& clip);
    void paint(_cairo* cr, const display::DisplayObject& object, const geom::Matrix& device,
        const geom::ColorTransform& parentColor, const geom::Rectangle& clip);
    void paintInside(_cairo* cr, const display::DisplayObject& object, const geom::Matrix& device,
        const geom::ColorTransform& color, const geom::Rectangle& clip);
    void paintFiltered(_cairo* cr, const display::DisplayObject& object, const geom::Matrix& device,
        const geom::ColorTransform& color, const geom::Rectangle& clip);
    void paintCached(_cairo* cr, const display::DisplayObject& object, const geom::Matrix& device,
        const geom::ColorTransform& color);
    void paintMasked(_cairo* cr, const display::DisplayObject& object, const geom::Matrix& device,
        const geom::ColorTransform& color, const geom::Rectangle& clip);
    std::vector<geom::Rectangle> mergedDamage();
    // Whether device bounds meet what is drawn now.
    bool inDamage(const geom::Rectangle& bounds, const geom::Rectangle& clip) const;
    double filterScale() const;

    Renderer() = default;

    display::Stage* stage_ = nullptr;
    std::vector<geom::Rectangle> damage_;
    std::vector<geom::Rectangle> drawing_; // the damage of the frame being drawn
    std::vector<std::weak_ptr<const display::DisplayObject>> settling_;
    geom::Rectangle surfaceRect_;
    geom::Matrix stageMatrix_;
    const std::uint32_t* lastPixels_ = nullptr;
    std::uint64_t frame_ = 0;
    bool full_ = true;
    bool culling_ = true;    // off while a mask is drawn: masks may stand outside the tree
    bool offscreen_ = false; // drawing for bitmap data: nothing is in motion, nothing is kept
};

} // namespace runtime::render
