#pragma once
// Plays a cached frame sequence like an authored clip, at its own frame rate, on the frame driver.

#include "tkit/display/BitSprite.h"

#include <cstdint>
#include <optional>
#include <string>

namespace runtime::core {
class Event;
}

namespace tkit::display {

class BitClip : public BitSprite {
public:
    // A sequence of no frames is refused with std::invalid_argument.
    explicit BitClip(Ref<structs::FrameCollector> frames, std::uint32_t fps = 0);

    void init();
    void play();
    void stop();
    void nextFrame();
    // Frames count from 1; a number outside the clip shows the nearest end.
    void stopAtFrame(int frame);
    void playFromFrame(int frame);
    void gotoFrameFlag(int frame);
    int currentFrame() const { return currentIndex + 1; }
    int totalFrames() const { return lastIndex + 1; }
    std::optional<std::string> currentFrameLabel() const;
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);
    bool isPlaying() const { return playing_; }
    double process() const;
    void setProcess(double v);
    void dispose() override;
    std::uint32_t fps() const { return fps_; }
    void setFps(std::uint32_t value);
    void openRotationCacheMode(std::string_view cacheName, int num = kDefaultRotationSteps) override;
    void setRotation(double degrees) override;

    Ref<structs::FrameCollector> bitFrameCollector;
    // A frame number from 1 at which the clip stops and sends "qostop"; 0 for none.
    int stopFrame = 0;

protected:
    void constructed() override;
    // Called once per display frame while registered with the frame driver.
    void step();
    void gotoFrame(int index);

    std::int32_t currentIndex = 0;
    std::int32_t lastIndex = 0;

private:
    void onRemovedFromStage(runtime::core::Event& event);

    bool playing_ = false;
    std::uint32_t fps_ = 0;
    std::uint32_t frameTime_ = 0;
    bool smoothing_ = true;
    std::uint32_t accumulated_ = 0;
    bool disposed_ = false;
};

} // namespace tkit::display
