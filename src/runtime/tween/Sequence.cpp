/*
 * Plays child animations at offsets along one local timeline. Entries stay sorted by offset, and
 * seek() passes the time on to the children that are due, then announces its own update and
 * finishes once the span is covered. Ending the sequence ends the children that still run.
 */
#include "runtime/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace runtime::tween {

core::Ref<Sequence> Sequence::create(const Options& options) { return core::make<Sequence>(options); }

Sequence::Sequence(const Options& options)
    : Animation(options)
{
}

// Worked out afresh on each call because entries can be added during play. The last entry need not
// end last: one at 0 lasting 5 outlasts one at 3 lasting 1.
double Sequence::span() const
{
    double end = 0;
    for (const Entry& entry : entries_) {
        end = std::max(end, entry.offset + entry.animation->totalDuration());
    }
    return end;
}

Sequence& Sequence::append(const core::Ref<Animation>& animation, double gapSeconds)
{
    // A negative gap overlaps: with a span of 2, a gap of -0.5 starts at 1.5 and a gap of -3 at 0.
    return insert(animation, std::max(0.0, span() + gapSeconds));
}

Sequence& Sequence::insert(const core::Ref<Animation>& animation, double atSeconds)
{
    if (!animation) {
        throw std::invalid_argument("a sequence takes animations, not nothing");
    }
    if (ended_) {
        throw std::logic_error("a sequence that has ended takes no more animations");
    }
    // Throws when the animation is taken already, before the list has changed.
    animation->place();
    double offset = std::max(0.0, atSeconds);
    // upper_bound lands after equal offsets, so children that start together are sought in the
    // order they were inserted.
    auto position = std::upper_bound(
        entries_.begin(), entries_.end(), offset, [](double at, const Entry& entry) { return at < entry.offset; });
    entries_.insert(position, {animation, offset});
    return *this;
}

void Sequence::seek(double seconds)
{
    if (ended_ || seconds < delay()) {
        return;
    }
    // Callbacks below may release the last outside reference to the sequence.
    core::Ref<Sequence> keep = self<Sequence>();
    if (!announceStart()) {
        return;
    }
    double local = seconds - delay();
    // A callback may add to the sequence while it plays: go by index over a list that can grow.
    for (std::size_t i = 0; i < entries_.size() && !ended_; ++i) {
        // A copy, because an insert from a callback can move the list's storage while this child
        // is still running.
        Entry entry = entries_[i];
        if (entry.offset <= local && entry.animation->active()) {
            // With a delay of 1 and an offset of 0.5, seek(2) gives a local time of 1 and moves
            // the child to 0.5.
            entry.animation->seek(local - entry.offset);
        }
    }
    // span() is read after the update callback, so an animation appended there keeps the sequence
    // going. An empty sequence has a span of 0 and finishes on its first step past the delay.
    if (!ended_ && announceUpdate() && local >= span()) {
        finish();
    }
}

void Sequence::letGo()
{
    // The list is emptied before the children are killed, so the loop runs over entries that
    // nothing else can reach. kill() does nothing to a child that has already ended.
    auto entries = std::move(entries_);
    entries_.clear();
    for (const Entry& entry : entries) {
        entry.animation->kill();
    }
    Animation::letGo();
}

} // namespace runtime::tween
