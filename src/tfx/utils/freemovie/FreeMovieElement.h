#pragma once
// One falling, spinning decoration: a bitmap sprite of a symbol that restarts above the top edge with a
// new look once it has fallen out of the screen.

#include "common/utils/Engine2D.h"
#include "tkit/display/QoSprite.h"

#include <string>
#include <string_view>

namespace tfx::utils::freemovie {

class FreeMovieElement : public tkit::display::QoSprite {
public:
    static constexpr std::string_view kDefaultSymbol = "ui.FreeMovieElement";
    static constexpr double kMinScale = 0.2;
    static constexpr double kMaxScale = 1;
    // Fall speed in pixels, and spin in degrees, per step, for the smallest and the largest scale.
    static constexpr double kMinFall = 0.2;
    static constexpr double kMaxFall = 3;
    static constexpr double kMinSpin = 0.5;
    static constexpr double kMaxSpin = 3;
    static constexpr int kFullTurn = 360;
    // How many of its own heights a restarted element waits above the top edge.
    static constexpr double kHeightsAbove = 2;

    // The stage keeper must be installed, and the symbol must have a frame sequence.
    explicit FreeMovieElement(std::string_view ffname = kDefaultSymbol);

    // A new random rotation, scale, fall and spin, placed above the top edge at a random x.
    void randomRestart();
    // The same, then a random height on the screen.
    void randomStart();
    // One motion step; an element that has left the bottom edge restarts.
    void step();

    common::utils::Engine2D en;

protected:
    void constructed() override;

private:
    std::string ffname_;
};

} // namespace tfx::utils::freemovie
