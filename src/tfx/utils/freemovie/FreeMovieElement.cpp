/*
 * Gives an element its bitmap, a random look and its motion. randomStart places it on the screen
 * once; from then on step moves it through `en` and calls randomRestart each time it has fallen
 * out.
 */
#include "tfx/utils/freemovie/FreeMovieElement.h"

#include "common/driver/StageDriver.h"
#include "common/view/FF.h"
#include "tkit/display/BitSprite.h"
#include "tkit/utils/Counter.h"
#include "tkit/utils/Random.h"

namespace tfx::utils::freemovie {

using common::driver::StageDriver;
using tkit::utils::Counter;
using tkit::utils::Random;

FreeMovieElement::FreeMovieElement(std::string_view ffname)
    : en(0, 0, 0, 0, 1)
    , ffname_(ffname)
{
}

void FreeMovieElement::constructed()
{
    QoSprite::constructed();
    addChild(common::view::FF::getBS(ffname_));
}

void FreeMovieElement::randomRestart()
{
    setRotation(Random::integer(0, kFullTurn));
    const double s = Random::number(kMinScale, kMaxScale);
    setScaleX(s);
    setScaleY(s);
    // The larger an element, the nearer it seems: it falls and spins faster.
    en.speedY = Counter::getAreaByArea(kMinFall, kMaxFall, kMinScale, kMaxScale, s);
    en.speedRotation = Counter::getAreaByArea(kMinSpin, kMaxSpin, kMinScale, kMaxScale, s);
    // Read after the new scale is set. An element 40 high waits at y -80.
    setY(-kHeightsAbove * height());
    setX(Random::integer(1, StageDriver::stageWidth()));
}

void FreeMovieElement::randomStart()
{
    // Has to come first, because it also sets y, which the next step replaces with a place on the
    // screen.
    randomRestart();
    // The screen is full from the first frame.
    setY(Random::integer(0, StageDriver::stageHeight()));
}

void FreeMovieElement::step()
{
    en.step(*this);
    // On a stage 600 high, an element 40 high restarts once its y is past 640.
    if (y() > StageDriver::stageHeight() + height()) {
        randomRestart();
    }
}

} // namespace tfx::utils::freemovie
