#pragma once
// A screenful of decorations that fall and spin endlessly, one motion step per display frame.

#include "tfx/utils/freemovie/FreeMovieElement.h"
#include "tkit/display/QoSprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace tfx::utils::freemovie {

using runtime::core::Ref;

class FreeMovie : public tkit::display::QoSprite {
public:
    // `num` elements of the symbol, spread over the whole screen; they step from the start on.
    explicit FreeMovie(int num, std::string_view ffname = FreeMovieElement::kDefaultSymbol);

    // Steps on every frame; registering again keeps one entry. Until dispose the frame driver keeps the
    // movie alive, hidden or not.
    void start();
    // Steps every element in the order made.
    void step();
    // Stops stepping, then releases the movie and its elements.
    void dispose() override;

    std::vector<Ref<FreeMovieElement>> movies;

protected:
    void constructed() override;

private:
    int num_;
    std::string ffname_;
};

} // namespace tfx::utils::freemovie
