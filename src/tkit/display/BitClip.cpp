/*
 * Shows a frame sequence by swapping the pixels and offset of a single bitmap. While the clip
 * plays, the frame driver calls step, which turns elapsed milliseconds into frame advances. Each
 * change of frame goes through gotoFrame, which clamps the index, updates the bitmap and tests the
 * stop frame. Indexes count from 0 inside, while public frame numbers count from 1. After dispose,
 * playing, stopping and changing frame do nothing.
 */
#include "tkit/display/BitClip.h"

#include "runtime/core/Log.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/event/QoEvent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tkit::display {

using driver::EnterFrameDriver;

namespace {
constexpr std::uint32_t kMillisPerSecond = 1000;
}

BitClip::BitClip(Ref<structs::FrameCollector> frames, std::uint32_t fps)
    : BitSprite(runtime::core::make<runtime::display::Bitmap>())
    , bitFrameCollector(std::move(frames))
    , fps_(fps)
{
    if (!bitFrameCollector || bitFrameCollector->length() < 1) {
        throw std::invalid_argument("[BitClip]frame sequence has no frames");
    }
    lastIndex = bitFrameCollector->length() - 1;
}

void BitClip::constructed()
{
    BitSprite::constructed();
    init();
    if (lastIndex > 0) {
        addEventListener(runtime::core::Event::REMOVED_FROM_STAGE, {this, &BitClip::onRemovedFromStage});
    }
    play();
    gotoFrameFlag(1);
    setFps(fps_);
}

void BitClip::init()
{
    setPosition(0, 0);
    setAlpha(1);
    QoSprite::setRotation(0);
    setVisible(true);
    setScaleX(1);
    setScaleY(1);
    currentIndex = 0;
}

void BitClip::play()
{
    // A clip of one frame has nothing to advance, so it never joins the driver and isPlaying()
    // stays false.
    if (disposed_ || lastIndex < 1) {
        return;
    }
    EnterFrameDriver::getInstance()->regist({this, &BitClip::step});
    playing_ = true;
}

void BitClip::stop()
{
    if (disposed_ || lastIndex < 1) {
        return;
    }
    EnterFrameDriver::getInstance()->remove({this, &BitClip::step});
    playing_ = false;
}

void BitClip::nextFrame() { gotoFrame(currentIndex >= lastIndex ? 0 : currentIndex + 1); }

void BitClip::stopAtFrame(int frame)
{
    gotoFrame(frame - 1);
    stop();
}

void BitClip::playFromFrame(int frame)
{
    gotoFrame(frame - 1);
    play();
}

void BitClip::gotoFrameFlag(int frame) { gotoFrame(frame - 1); }

std::optional<std::string> BitClip::currentFrameLabel() const
{
    if (!bitFrameCollector) {
        return std::nullopt;
    }
    const auto& frame = bitFrameCollector->get(currentIndex);
    return frame ? frame->label() : std::nullopt;
}

void BitClip::setSmoothing(bool smoothing)
{
    smoothing_ = smoothing;
    if (bitmap) {
        bitmap->setSmoothing(smoothing);
    }
}

double BitClip::process() const { return static_cast<double>(currentFrame()) / totalFrames(); }

// Rounds to the nearest frame: with 11 frames, 0.5 gives floor(10 * 0.5 + 0.5) = 5 and so frame 6,
// while 0 gives the first frame and 1 the last.
void BitClip::setProcess(double v) { gotoFrameFlag(static_cast<int>(std::floor((totalFrames() - 1) * v + 0.5)) + 1); }

void BitClip::setFps(std::uint32_t value)
{
    fps_ = value;
    // Whole milliseconds only: 30 frames a second gives 33, and a rate above 1000 gives 0.
    frameTime_ = value == 0 ? 0 : kMillisPerSecond / value;
}

void BitClip::step()
{
    // A rate of 0 means one frame for each call from the driver, whatever time has passed.
    if (fps_ == 0) {
        nextFrame();
        return;
    }
    const std::uint32_t sum = accumulated_ + EnterFrameDriver::frameSpaceTime;
    if (sum <= frameTime_) {
        accumulated_ = sum;
        return;
    }
    // The remainder carries over: at 33 ms a frame, 20 held plus a gap of 20 makes 40, so the clip
    // moves one frame and keeps 7. A gap of 100 also moves a single frame, so slow display slows
    // the clip instead of skipping frames. The zero test guards the modulo for rates above 1000.
    accumulated_ = frameTime_ == 0 ? 0 : sum % frameTime_;
    nextFrame();
}

void BitClip::gotoFrame(int index)
{
    if (disposed_ || !bitFrameCollector) {
        return;
    }
    currentIndex = std::clamp(index, 0, lastIndex);
    // A slot may hold no frame; the index still moves, and the bitmap keeps its previous picture.
    if (const auto& frame = bitFrameCollector->get(currentIndex); frame && bitmap) {
        bitmap->setBitmapData(frame->bitmapData());
        bitmap->setPosition(frame->floatX(), frame->floatY());
        bitmap->setSmoothing(smoothing_);
    }
    // Jumps are tested as well as played frames. The clip stops before the event goes out, so a
    // listener may start it again. A stopFrame of 0 never matches, as the left side is at least 1.
    if (currentIndex + 1 == stopFrame) {
        stop();
        event::QoEvent sent(event::QoEvent::STOP);
        dispatchEvent(sent);
    }
}

void BitClip::onRemovedFromStage(runtime::core::Event& /*event*/)
{
    EnterFrameDriver::getInstance()->remove({this, &BitClip::step});
}

void BitClip::openRotationCacheMode(std::string_view cacheName, int num)
{
    if (lastIndex > 0) {
        runtime::core::trace("[BitClip.openRotationCacheMode]多帧的BitClip无法使用旋转缓存");
        return;
    }
    BitSprite::openRotationCacheMode(cacheName, num);
}

void BitClip::setRotation(double degrees)
{
    if (!disposed_) {
        BitSprite::setRotation(degrees);
    }
}

void BitClip::dispose()
{
    // A later dispose finds nothing of the clip's own to release, and still repeats the base steps.
    if (!disposed_) {
        // This must precede setting disposed_, since stop() returns early once that is true and
        // the driver would keep its registration.
        stop();
        disposed_ = true;
        bitFrameCollector = nullptr;
        if (bitmap) {
            if (bitmap->parent() == this) {
                removeChild(*bitmap);
            }
            bitmap = nullptr;
        }
    }
    BitSprite::dispose();
}

} // namespace tkit::display
