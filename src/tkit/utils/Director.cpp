/*
 * Finds the end of a clip's run by watching its frame number on every ENTER_FRAME event. The play
 * methods prepare a completion and hand it to one shared watcher, which stores it with its
 * arguments in static maps keyed by the clip's address. The frame handler marks a clip once it has
 * left frame 1 and completes the run when it sees frame 1 again.
 */
#include "tkit/utils/Director.h"

#include "common/view/tools/BitClipOncer.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Event.h"
#include "tkit/display/BitClip.h"

namespace tkit::utils {

using runtime::core::Event;
using runtime::core::Ref;
using runtime::display::DisplayObject;

namespace {
constexpr int kFirstFrame = 1;
}

void Director::playOnce(const Ref<display::BitClip>& bmc, Completion onComplete, std::optional<Arguments> para)
{
    if (!onComplete) {
        // A weak reference, so that the stored callback does not itself keep the clip alive.
        std::weak_ptr<display::BitClip> weak = bmc;
        onComplete = [weak](const Arguments&) {
            if (auto clip = weak.lock()) {
                clip->dispose();
            }
        };
    }
    watch(bmc, std::move(onComplete), std::move(para));
}

void Director::playOnceMC(const Ref<runtime::clip::MovieClip>& mc, Completion onComplete, std::optional<Arguments> para)
{
    mc->gotoAndPlay(kFirstFrame);
    if (!onComplete) {
        onComplete = [](const Arguments& args) {
            if (!args.empty()) {
                removeMovie(args.front().as<DisplayObject>());
            }
        };
        // The default callback finds the clip to remove in its argument list, so this replaces any
        // list the caller passed.
        para = Arguments{runtime::core::Value(Ref<runtime::core::Object>(mc))};
    }
    watch(mc, std::move(onComplete), std::move(para));
}

void Director::playOnceBMCO(
    const Ref<common::view::tools::BitClipOncer>& bmco, Completion onComplete, std::optional<Arguments> para)
{
    bmco->playFromFrame(kFirstFrame);
    std::weak_ptr<common::view::tools::BitClipOncer> weak = bmco;
    watch(
        bmco,
        [weak, then = std::move(onComplete)](const Arguments& args) {
            if (auto clip = weak.lock()) {
                clip->reset();
            }
            if (then) {
                then(args);
            }
        },
        std::move(para));
}

// Watching a clip again replaces its callback and arguments and drops the old mark, so the new run
// is judged from its own frames.
void Director::watch(const Ref<DisplayObject>& clip, Completion onComplete, std::optional<Arguments> para)
{
    const DisplayObject* key = clip.get();
    marks_.erase(key);
    completions_[key] = std::move(onComplete);
    arguments_[key] = std::move(para);
    clip->addEventListener(Event::ENTER_FRAME, &Director::onFrame);
}

int Director::frameOf(const DisplayObject& clip)
{
    if (const auto* bit = dynamic_cast<const display::BitClip*>(&clip)) {
        return bit->currentFrame();
    }
    if (const auto* movie = dynamic_cast<const runtime::clip::MovieClip*>(&clip)) {
        return movie->currentFrame();
    }
    // An object of neither type reports frame 1 throughout, so it is never marked and its
    // completion does not run.
    return kFirstFrame;
}

void Director::onFrame(Event& event)
{
    auto* clip = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (!clip) {
        return;
    }
    const int frame = frameOf(*clip);
    auto mark = marks_.find(clip);
    // Frame 1 before the mark means the run has not got going yet. Frames seen as 1, 1, 2, 3, 1
    // set the mark at 2 and complete at the last 1; a clip that starts at 3 is marked at once.
    if (mark == marks_.end()) {
        if (frame != kFirstFrame) {
            marks_[clip] = frame;
        }
        return;
    }
    if (frame != kFirstFrame) {
        return;
    }
    // Holds the clip until the handler returns, as the completion may drop the last other
    // reference to it.
    Ref<DisplayObject> keep = clip->self<DisplayObject>();
    // Everything is moved out and erased before the call, so a completion that plays the same clip
    // again registers a new watch that this cleanup cannot wipe.
    Completion completion = std::move(completions_[clip]);
    std::optional<Arguments> para = std::move(arguments_[clip]);
    marks_.erase(clip);
    completions_.erase(clip);
    arguments_.erase(clip);
    clip->removeEventListener(Event::ENTER_FRAME, &Director::onFrame);
    if (completion) {
        completion(para ? *para : Arguments{});
    }
}

void Director::removeMovie(const Ref<DisplayObject>& m)
{
    if (!m) {
        return;
    }
    if (auto* parent = m->parent()) {
        parent->removeChild(*m);
    }
    if (auto bit = std::dynamic_pointer_cast<display::BitClip>(m)) {
        bit->stop();
    } else if (auto movie = std::dynamic_pointer_cast<runtime::clip::MovieClip>(m)) {
        movie->stop();
    }
}

void Director::removeMoviesChild(const Ref<DisplayObject>& m)
{
    auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(m);
    if (!container) {
        return;
    }
    while (container->numChildren() > 0) {
        // The children behind move down by one, so index 0 is the next child until none is left.
        container->removeChildAt(0);
    }
}

} // namespace tkit::utils
