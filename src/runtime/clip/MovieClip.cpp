/*
 * Moves a clip's playhead over its timeline and runs the lines and script of the frames it
 * reaches. constructed() takes the symbol left pending by SymbolBuild and shows frame 1; after
 * that either advance() or jump() picks the next frame. Both call showFrame() for the children and
 * then arrive(), which marks the arrival as pending and hands the clip to Playback. Playback calls
 * runArrival() later, so a script never runs inside the script that moved its clip. The
 * arrivalPending_ flag ties the steps together: it holds advance() back until the frame's lines
 * have run, and it outlasts time spent off the stage.
 */
#include "runtime/clip/MovieClip.h"

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/clip/ArtAhead.h"
#include "runtime/clip/Camera.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/Playback.h"
#include "runtime/clip/SymbolBuild.h"
#include "runtime/clip/TimelineIndex.h"
#include "runtime/clip/TimelineState.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SvgArt.h"

#include <algorithm>
#include <stdexcept>

namespace runtime::clip {

namespace {

// Passes of a music loop: it plays until it is stopped.
constexpr int kMusicPasses = 1 << 30;
// The view of a camera whose clip names none and is on no stage.
constexpr double kFallbackViewWidth = 960;
constexpr double kFallbackViewHeight = 540;

const std::vector<FrameLabel> kNoLabels;

} // namespace

// Defined here because the unique_ptr members need the full types, which the header only declares.
MovieClip::MovieClip() = default;

MovieClip::~MovieClip()
{
    if (music_) {
        music_->stop();
    }
}

void MovieClip::constructed()
{
    Sprite::constructed();
    addEventListener(core::Event::ADDED_TO_STAGE, {this, &MovieClip::onAddedToStage});
    addEventListener(core::Event::REMOVED_FROM_STAGE, {this, &MovieClip::onRemovedFromStage});
    // The first call creates the playback, whose constructor hangs it on the stage's frame cycle.
    Playback::instance();
    auto pending = SymbolBuild::takePending();
    // Without a pending symbol the clip stays one empty frame: index_, timeline_ and ahead_ remain
    // null and total_ stays 1.
    if (!pending) {
        return;
    }
    library_ = std::move(pending->library);
    symbol_ = std::move(pending->symbol);
    setScale9Grid(symbol_->grid);
    index_ = library_->index(*symbol_);
    total_ = index_->totalFrames();
    timeline_ = std::make_unique<TimelineState>(*this, library_, index_);
    if (symbol_->hasCamera) {
        camera_ = std::make_unique<Camera>(symbol_->camera);
    }
    std::vector<int> stops;
    for (const FrameAction& action : symbol_->actions) {
        if (action.kind == FrameAction::Kind::Stop) {
            stops.push_back(action.frame);
        }
    }
    ahead_ = std::make_unique<ArtAhead>(*library_, index_, std::move(stops));
    // Calls showFrame() directly, since jump(1) would return early with frame_ already 1. The
    // camera has to exist by now, as showFrame() tests for it. The lines of frame 1 wait for the
    // stage, because arrivalPending_ starts out true.
    showFrame(1);
}

std::string MovieClip::currentLabel() const
{
    const auto& all = labels();
    // Finds the first label past the playhead, so the one before it is the nearest at or before.
    // With labels on 1, 10 and 20, frame 12 gives the label of 10. The labels must be sorted by
    // frame.
    auto it = std::upper_bound(all.begin(), all.end(), frame_, [](int f, const FrameLabel& l) { return f < l.frame; });
    return it == all.begin() ? std::string() : (it - 1)->name;
}

std::string MovieClip::currentFrameLabel() const
{
    const auto& all = labels();
    auto it = std::upper_bound(all.begin(), all.end(), frame_, [](int f, const FrameLabel& l) { return f < l.frame; });
    return it == all.begin() || (it - 1)->frame != frame_ ? std::string() : (it - 1)->name;
}

const std::vector<FrameLabel>& MovieClip::labels() const { return symbol_ ? symbol_->labels : kNoLabels; }

int MovieClip::labelFrame(std::string_view label) const { return index_ ? index_->labelFrame(label) : 0; }

void MovieClip::play() { playing_ = true; }

void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndPlay(int frame) { jump(frame, true); }

void MovieClip::gotoAndStop(int frame) { jump(frame, false); }

void MovieClip::gotoAndPlay(std::string_view label)
{
    int frame = labelFrame(label);
    if (frame == 0) {
        throw std::invalid_argument("no frame label '" + std::string(label) + "'");
    }
    jump(frame, true);
}

void MovieClip::gotoAndStop(std::string_view label)
{
    int frame = labelFrame(label);
    if (frame == 0) {
        throw std::invalid_argument("no frame label '" + std::string(label) + "'");
    }
    jump(frame, false);
}

// On the last frame this only stops the clip; it does not wrap to frame 1.
void MovieClip::nextFrame() { jump(std::min(frame_ + 1, total_), false); }

void MovieClip::prevFrame() { jump(std::max(frame_ - 1, 1), false); }

void MovieClip::addFrameScript(int frame, Script script)
{
    if (script.empty()) {
        scripts_.erase(frame);
    } else {
        scripts_[frame] = std::move(script);
    }
}

void MovieClip::jump(int frame, bool play)
{
    frame = std::clamp(frame, 1, total_);
    // Set before the early return, so gotoAndPlay() to the current frame still starts a stopped
    // clip.
    playing_ = play;
    if (frame == frame_) {
        return; // no arrival: the frame's script has run already
    }
    if (ahead_) {
        ahead_->restartAt(frame);
    }
    showFrame(frame);
    arrive(true);
    // Returns at once while the playback is busy, and the arrival then runs from its queue.
    // Otherwise the new frame's lines and script run before the jump returns.
    Playback::instance().runPending();
}

void MovieClip::advance()
{
    // A frame whose lines have yet to run is not left, or they would be skipped.
    if (!playing_ || arrivalPending_) {
        return;
    }
    if (symbol_ && symbol_->fps > 0 && stage() != nullptr && stage()->frameRate() > symbol_->fps) {
        // A clip slower than the stage waits out some of the stage's frames.
        rateCredit_ += symbol_->fps / stage()->frameRate();
        if (rateCredit_ < 1) {
            return;
        }
        rateCredit_ -= 1;
    }
    int next = frame_ + 1;
    if (next > total_) {
        if (playOnce_) {
            playing_ = false;
            return;
        }
        next = 1;
        if (ahead_) {
            ahead_->restartAt(next);
        }
    }
    // A playing clip of one frame wraps onto itself; that is no new arrival, so its script does
    // not run again.
    if (next == frame_) {
        return;
    }
    showFrame(next);
    lookAhead();
    arrive(false);
}

void MovieClip::lookAhead()
{
    const display::Stage* stage = this->stage();
    if (!ahead_ || stage == nullptr || !display::SvgArt::preparing()) {
        return;
    }
    ArtAhead::CameraAt camera;
    if (camera_) {
        camera = [this](int frame) { return cameraAt(frame); };
    }
    // The matrix is passed as a callable, so it is worked out only if lookFrom() asks for it.
    ahead_->lookFrom(
        frame_, [this, stage] { return concatenatedMatrix().concat(stage->stageToDevice()); }, camera);
}

void MovieClip::showFrame(int frame)
{
    frame_ = frame;
    if (!timeline_) {
        return;
    }
    if (!camera_) {
        timeline_->show(frame, nullptr, false);
        return;
    }
    geom::Matrix view = cameraAt(frame);
    // Compared with the view last shown, so the timeline learns whether the camera moved, even
    // when a jump skipped frames.
    bool moved = !(view == cameraView_);
    cameraView_ = view;
    timeline_->show(frame, &view, moved);
}

geom::Matrix MovieClip::cameraAt(int frame) const
{
    double width = symbol_->viewWidth;
    double height = symbol_->viewHeight;
    // The width alone decides, and both sizes come from the same source: the symbol, the clip's
    // stage, the current stage or the fallback.
    if (width <= 0) {
        const display::Stage* stage = this->stage() != nullptr ? this->stage() : display::Stage::current();
        width = stage != nullptr ? stage->authoredWidth() : kFallbackViewWidth;
        height = stage != nullptr ? stage->authoredHeight() : kFallbackViewHeight;
    }
    return camera_->at(frame, width, height);
}

void MovieClip::arrive(bool jumped)
{
    // Set before the call because arrived() ignores a clip off the stage; the flag then lets
    // onAddedToStage() queue it.
    arrivalPending_ = true;
    Playback::instance().arrived(*this, jumped);
}

void MovieClip::runArrival()
{
    // Cleared first, so that a line that jumps away and back to this same frame still shows up as
    // a new arrival in stillHere().
    arrivalPending_ = false;
    int frame = frame_;
    // A line or script that jumps ends this frame's turn: the new frame has its own.
    auto stillHere = [&] { return frame_ == frame && !arrivalPending_; };
    if (symbol_) {
        const auto& actions = symbol_->actions;
        FrameAction probe;
        probe.frame = frame;
        // Needs the actions sorted by frame; only the probe's frame is compared.
        auto range = std::equal_range(actions.begin(), actions.end(), probe,
            [](const FrameAction& a, const FrameAction& b) { return a.frame < b.frame; });
        for (auto it = range.first; it != range.second && stillHere(); ++it) {
            switch (it->kind) {
            case FrameAction::Kind::Stop:
                playing_ = false;
                break;
            case FrameAction::Kind::Sound:
                if (!Playback::instance().soundCues()) {
                    break;
                }
                if (auto sound = library_->sound(it->name)) {
                    // The line's volume scales the library's: 0.5 on a sound of 0.8 plays at 0.4.
                    sound->play(0, it->loops, audio::SoundTransform{it->volume * library_->find(it->name)->volume});
                }
                break;
            case FrameAction::Kind::Music:
                // A line naming the music already playing leaves it alone, so a looping timeline
                // does not restart it on each pass. The name "none" only stops what plays.
                if (it->name != musicName_ || !music_ || !music_->isPlaying()) {
                    stopMusic();
                    if (it->name != "none") {
                        if (auto sound = library_->sound(it->name)) {
                            music_ = sound->play(
                                0, kMusicPasses, audio::SoundTransform{it->volume * library_->find(it->name)->volume});
                            musicName_ = it->name;
                        }
                    }
                }
                break;
            case FrameAction::Kind::Event:
                dispatch(it->name);
                break;
            }
        }
    }
    if (!stillHere()) {
        return;
    }
    auto script = scripts_.find(frame);
    if (script != scripts_.end()) {
        // Runs a copy, since the script may replace or remove itself through addFrameScript()
        // while it runs.
        Script run = script->second;
        run();
    }
}

void MovieClip::stopMusic()
{
    if (music_) {
        music_->stop();
        music_ = nullptr;
    }
    musicName_.clear();
}

void MovieClip::onAddedToStage()
{
    Playback::instance().add(*this);
    // Queues the first frame's lines, or those of a frame reached while off the stage. This
    // follows add(), as runPending() passes over a clip that is not listed.
    if (arrivalPending_) {
        Playback::instance().arrived(*this, false);
    }
}

void MovieClip::onRemovedFromStage()
{
    Playback::instance().remove(*this);
    // An arrival not yet run waits for the clip's next frame on a stage: a clip taken off and put back
    // before its first frame's lines ran still runs them.
    stopMusic();
}

} // namespace runtime::clip
