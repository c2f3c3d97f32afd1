/*
 * Opens a gate by random draw or by counting calls; counting starts full, so a gate of 2 gives
 * true, false, false, true.
 */
#include "tkit/utils/Jumper.h"

#include "tkit/utils/Random.h"

namespace tkit::utils {

Jumper::Jumper(double gate)
    : value(gate)
    , _random(gate < 1)
{
    if (!_random) {
        curValue = value;
    }
}

bool Jumper::jump()
{
    if (_random) {
        return Random::draw() < value;
    }
    if (curValue >= value) {
        curValue = 0;
        return true;
    }
    curValue += 1;
    return false;
}

} // namespace tkit::utils
