#pragma once
// A parsed piece of vector art (an SVG document), drawn at any scale. All the games' art is written as
// SVG; a shape draws it through Graphics::drawSvg and the renderer keeps it as a picture while it stands
// still.

#include "runtime/core/Object.h"
#include "runtime/geom/Rectangle.h"

#include <memory>
#include <string>
#include <string_view>

struct _cairo;

namespace runtime::display {

class BitmapData;

class SvgArt : public core::Object {
public:
    // Parses SVG text; throws std::invalid_argument when it is not valid SVG.
    static core::Ref<SvgArt> parse(std::string_view svg);
    static core::Ref<SvgArt> load(const std::string& path);

    ~SvgArt() override;
    // The art's own area: its view box at its given size, in its units.
    const geom::Rectangle& bounds() const { return bounds_; }
    double width() const { return bounds_.width; }
    double height() const { return bounds_.height; }

    // Renders onto a cairo context whose matrix maps the art's units to the device.
    void render(_cairo* cr) const;
    // The art as a picture at `scale` device pixels per unit. It may run on a worker thread (for a
    // backdrop rasterised ahead of its shot), as long as no other thread uses this art meanwhile.
    core::Ref<BitmapData> rasterize(double scale) const;
    // Whether the art covers a point of its own units with an alpha above zero.
    bool covers(double x, double y) const;

    struct Handle;
    explicit SvgArt(std::unique_ptr<Handle> handle);

private:
    std::unique_ptr<Handle> handle_;
    geom::Rectangle bounds_;
};

} // namespace runtime::display
