#include "runtime/clip/Playback.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace runtime::clip {

namespace {

// Sets a flag for the length of a scope, also when a script throws.
class Busy {
public:
    explicit Busy(bool& flag)
        : flag_(flag)
    {
        flag_ = true;
    }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

int depthOf(const display::DisplayObject& object)
{
    int depth = 0;
    for (const display::DisplayObject* p = object.parent(); p != nullptr; p = p->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

Playback& Playback::instance()
{
    static Playback playback;
    return playback;
}

Playback::Playback() { display::Stage::setFrameHooks(&Playback::advanceHook, &Playback::scriptsHook); }

void Playback::advanceHook() { instance().advanceAll(); }

void Playback::scriptsHook() { instance().runPending(); }

void Playback::add(MovieClip& clip)
{
    clip.listed_ = true;
    if (!clip.inList_) {
        clip.inList_ = true;
        clips_.push_back(clip.self<MovieClip>());
    }
    sorted_ = false;
}

void Playback::remove(MovieClip& clip) { clip.listed_ = false; }

void Playback::sortIfNeeded()
{
    // Drops the clips that left, then puts outer clips before the clips inside them.
    std::vector<std::pair<int, core::Ref<MovieClip>>> live;
    live.reserve(clips_.size());
    for (const auto& weak : clips_) {
        auto clip = weak.lock();
        if (!clip) {
            continue;
        }
        if (!clip->listed_) {
            clip->inList_ = false;
            continue;
        }
        live.emplace_back(sorted_ ? clip->depth_ : depthOf(*clip), std::move(clip));
    }
    if (!sorted_) {
        std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    clips_.clear();
    for (auto& [depth, clip] : live) {
        clip->depth_ = depth;
        clips_.push_back(clip);
    }
    sorted_ = true;
}

void Playback::advanceAll()
{
    sortIfNeeded();
    // Clips made while advancing start on their first frame and move from the next one on.
    std::vector<core::Ref<MovieClip>> snapshot;
    snapshot.reserve(clips_.size());
    for (const auto& weak : clips_) {
        if (auto clip = weak.lock()) {
            snapshot.push_back(std::move(clip));
        }
    }
    Busy busy(busy_);
    for (const auto& clip : snapshot) {
        if (clip->listed_ && clip->stage() != nullptr) {
            clip->advance();
        }
    }
}

void Playback::arrived(MovieClip& clip, bool jumped)
{
    if (clip.queued_ || clip.stage() == nullptr) {
        return;
    }
    clip.queued_ = true;
    if (jumped) {
        queue_.push_front(clip.self<MovieClip>());
    } else {
        queue_.push_back(clip.self<MovieClip>());
    }
}

void Playback::runPending()
{
    if (busy_) {
        return;
    }
    Busy busy(busy_);
    // One at a time from the front: a script that jumps puts its clip back at the front, so a chain of
    // jumps runs here, one after the other, and never inside the script that made it.
    while (!queue_.empty()) {
        auto clip = queue_.front().lock();
        queue_.pop_front();
        if (!clip) {
            continue;
        }
        clip->queued_ = false;
        if (clip->arrivalPending_ && clip->listed_ && clip->stage() != nullptr) {
            clip->runArrival();
        }
    }
}

} // namespace runtime::clip
