#pragma once
// A sprite with a timeline: numbered frames from 1, labels, frame scripts, and a playhead that moves
// one frame on each frame of the stage while it plays. An instance of a `clip` symbol builds the
// children of each frame it shows; one made in code is a single empty frame.

#include "runtime/clip/Symbol.h"
#include "runtime/core/Callback.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime::audio {
class SoundChannel;
}

namespace runtime::clip {

class ArtAhead;
class Camera;
class Library;
class TimelineIndex;
class TimelineState;

class MovieClip : public display::Sprite {
public:
    using Script = core::Callback<void()>;

    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    // The label of the current frame or of the nearest labelled frame before it; empty for none.
    std::string currentLabel() const;
    // The label of exactly the current frame; empty for none.
    std::string currentFrameLabel() const;
    // Every label, in frame order.
    const std::vector<FrameLabel>& labels() const;
    // The frame of a label, 0 for none.
    int labelFrame(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // A frame outside 1..totalFrames is taken at the nearest end; an unknown label throws
    // std::invalid_argument. The frame's children exist when the call returns; its script runs right
    // after the running script returns, or before the call returns when no script is running.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    // The script runs each time the playhead arrives at the frame; an empty callback removes it.
    void addFrameScript(int frame, Script script);

    // Plays to the last frame and holds there instead of going on at frame 1.
    void setPlayOnce(bool once) { playOnce_ = once; }
    // The symbol shown; null for a clip made in code.
    const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }

protected:
    void constructed() override;

private:
    friend class Playback;

    // Once per frame of the stage, from the playback.
    void advance();
    // The `stop`, `sound`, `music` and `event` lines and the script of the frame just reached.
    void runArrival();
    void jump(int frame, bool play);
    void showFrame(int frame);
    geom::Matrix cameraAt(int frame) const;
    // Has the art of the frames ahead prepared while the clip plays on.
    void lookAhead();
    void arrive(bool jumped);
    void stopMusic();
    void onAddedToStage();
    void onRemovedFromStage();

    core::Ref<Library> library_;
    std::shared_ptr<const Symbol> symbol_;
    std::shared_ptr<const TimelineIndex> index_;
    std::unique_ptr<TimelineState> timeline_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<ArtAhead> ahead_;
    geom::Matrix cameraView_;
    int frame_ = 1;
    int total_ = 1;
    bool playing_ = true;
    bool playOnce_ = false;
    // The current frame's lines and script have yet to run.
    bool arrivalPending_ = true;
    // Kept by the playback.
    bool queued_ = false;
    bool listed_ = false;
    bool inList_ = false;
    int depth_ = 0;
    double rateCredit_ = 0;
    std::unordered_map<int, Script> scripts_;
    core::Ref<audio::SoundChannel> music_;
    std::string musicName_;
};

} // namespace runtime::clip
