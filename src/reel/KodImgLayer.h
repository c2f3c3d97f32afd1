#pragma once
// One named image layer of the story stage: one picture at a time, with position, scale, alpha and
// brightness set at once or glided over time. Layers the project nests in it sit below its picture.

#include "runtime/core/Value.h"
#include "runtime/display/Bitmap.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/Tweenable.h"
#include "tkit/display/QoSprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace reel {

using runtime::core::Ref;

class KodImgLayer : public tkit::display::QoSprite, public runtime::tween::Tweenable {
public:
    explicit KodImgLayer(std::string name = {});

    // The layer's name in scripts.
    std::string layer;
    // The picture shown, or none.
    Ref<runtime::display::Bitmap> img;
    // The running move, or none.
    Ref<runtime::tween::Tween> tween;

    // The "para" of a setLayer command: shows the picture "img" and takes "x", "y", "scaleX", "scaleY",
    // "alpha" and "bright" at once, ending a move; "mirrow" 1 mirrors the picture in its own place.
    // Throws std::invalid_argument, changing nothing, when a parameter is missing.
    void setImg(const runtime::core::Value& para);
    // The "para" of a moveLayer command: the same values but the picture glide there over "transTime"
    // milliseconds; the layer is hidden once its alpha has come down to 0.
    void moveImg(const runtime::core::Value& para);
    // Ends a move where it has got to.
    void stop();
    // Ends a move and removes the picture; the settings stay for the next setLayer to replace.
    void reset();

    // The factor of the red, green and blue of everything in the layer: 1 as drawn, 0 black.
    double bright() const { return bright_; }
    void setBright(double value);
    // Puts the brightness back into the colour transform, after something else (a flash) has tinted it.
    void restoreBright() { setBright(bright_); }

    std::optional<runtime::tween::Accessor> tweenProperty(std::string_view name) const override;

private:
    // The layer shows exactly while its alpha is above 0.
    void showByAlpha();
    void removeImg();

    double bright_ = 1;
};

} // namespace reel
