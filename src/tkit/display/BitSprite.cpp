/*
 * Stands in for turning a sprite by swapping its bitmap among frames rasterised ahead of time.
 * Opening the cache mode gets the frame sequence under a shared key, sets the real rotation to 0
 * and hands the angle it had to setRotationCache; from then on the rotation setter goes there too.
 * With the mode closed, both accessors fall back to the base sprite's rotation.
 */
#include "tkit/display/BitSprite.h"

#include "tkit/display/BitFactory.h"
#include "tkit/utils/FrameCatcher.h"

#include <cmath>

namespace tkit::display {

namespace {
constexpr double kFullCircle = 360;
}

BitSprite::BitSprite(Ref<runtime::display::Bitmap> shown)
    : bitmap(std::move(shown))
{
}

void BitSprite::constructed()
{
    QoSprite::constructed();
    if (bitmap) {
        addChild(bitmap);
    }
}

void BitSprite::openRotationCacheMode(std::string_view cacheName, int num)
{
    rotationKey_ = std::string(cacheName) + std::string(kRotationCacheSuffix);
    if (!BitFactory::hasBitFrameCollector(rotationKey_)) {
        BitFactory::mappingFrameCollector(
            rotationKey_, utils::FrameCatcher::catchRotationCache(self<DisplayObject>(), num));
    }
    rotationCollector_ = BitFactory::createBitFrameCollector(rotationKey_);
    rotationStep_ = kFullCircle / rotationCollector_->length();
    const double present = QoSprite::rotation();
    // The frames already contain the turn, so a real rotation left in place would be added on top
    // of it.
    QoSprite::setRotation(0);
    setRotationCache(present);
    rotationCacheMode = true;
}

void BitSprite::closeRotationCacheMode(bool disposeCollector)
{
    if (rotationCacheMode && disposeCollector) {
        BitFactory::removeFrameCollector(rotationKey_);
    }
    rotationCacheMode = false;
}

double BitSprite::rotation() const
{
    // fmod keeps the sign: an asked 400 reads back as 40, an asked -30 as -30.
    return rotationCacheMode ? std::fmod(askedRotation_, kFullCircle) : QoSprite::rotation();
}

void BitSprite::setRotation(double degrees)
{
    if (rotationCacheMode) {
        setRotationCache(degrees);
    } else {
        QoSprite::setRotation(degrees);
    }
}

void BitSprite::setRotationCache(double degrees)
{
    // Stored ahead of the early returns, so rotation() reports the asked angle even when the frame
    // stays the same.
    askedRotation_ = degrees;
    if (!rotationCollector_ || rotationStep_ <= 0) {
        return;
    }
    // Folds negative angles into the circle: -30 becomes 330, which with 18 frames of 20 degrees
    // each is index 16.
    const double angle = std::fmod(std::fmod(degrees, kFullCircle) + kFullCircle, kFullCircle);
    // An angle that is no number (an infinite one included) has no step: the frame shown stays.
    if (!std::isfinite(angle)) {
        return;
    }
    const int index = std::min(static_cast<int>(std::floor(angle / rotationStep_)), rotationCollector_->length() - 1);
    if (index == stepIndex_) {
        return;
    }
    stepIndex_ = index;
    if (const auto& frame = rotationCollector_->get(index); frame && bitmap) {
        bitmap->setBitmapData(frame->bitmapData());
        bitmap->setPosition(frame->floatX(), frame->floatY());
    }
}

} // namespace tkit::display
