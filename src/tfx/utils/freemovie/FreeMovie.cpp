/*
 * Fills itself with elements when constructed, then has the frame driver call step, which moves
 * them all. The registration lasts until dispose takes it back.
 */
#include "tfx/utils/freemovie/FreeMovie.h"

#include "tkit/driver/EnterFrameDriver.h"

namespace tfx::utils::freemovie {

using tkit::driver::EnterFrameDriver;

FreeMovie::FreeMovie(int num, std::string_view ffname)
    : num_(num)
    , ffname_(ffname)
{
}

void FreeMovie::constructed()
{
    QoSprite::constructed();
    for (int i = 0; i < num_; ++i) {
        auto element = runtime::core::make<FreeMovieElement>(ffname_);
        element->randomStart();
        addChild(element);
        // A typed list beside the display list, so that step can reach the elements without
        // casting children.
        movies.push_back(element);
    }
    start();
}

void FreeMovie::start() { EnterFrameDriver::getInstance()->regist({this, &FreeMovie::step}); }

void FreeMovie::step()
{
    for (const auto& element : movies) {
        element->step();
    }
}

void FreeMovie::dispose()
{
    // Names the same object and method as start did, and goes before the base's dispose so that no
    // frame steps a disposed movie.
    EnterFrameDriver::getInstance()->remove({this, &FreeMovie::step});
    QoSprite::dispose();
}

} // namespace tfx::utils::freemovie
