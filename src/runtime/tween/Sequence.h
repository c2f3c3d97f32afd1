#pragma once
// A timeline of animations: each one plays at its offset from the sequence's beginning, so they run one
// after another, overlap, or wait for each other.
//
//     auto show = Sequence::create(SequenceOptions().onComplete({this, &Logo::done}));
//     show->append(Tween::create(logo, 0.5, {{"alpha", 1}})).append(Tween::createCall(2, {this, &Logo::next}));
//     show->play();

#include "runtime/tween/Animation.h"
#include "runtime/tween/SequenceOptions.h"

#include <vector>

namespace runtime::tween {

class Sequence : public Animation {
public:
    using Options = SequenceOptions;

    static core::Ref<Sequence> create(const Options& options = {});
    explicit Sequence(const Options& options);

    // Adds an animation that begins `gapSeconds` after the present end of the sequence (a negative gap
    // overlaps it with what comes before). Throws std::logic_error for one that plays elsewhere.
    Sequence& append(const core::Ref<Animation>& animation, double gapSeconds = 0);
    // Adds an animation that begins `atSeconds` after the sequence's beginning (its delay aside).
    Sequence& insert(const core::Ref<Animation>& animation, double atSeconds);
    // Seconds from the beginning (delay aside) to the end of the last animation.
    double span() const;

    double totalDuration() const override { return delay() + span(); }

protected:
    void seek(double seconds) override;
    // Kills every animation of the sequence that has not ended.
    void letGo() override;

private:
    struct Entry {
        core::Ref<Animation> animation;
        double offset;
    };

    std::vector<Entry> entries_; // in the order of their offsets
};

} // namespace runtime::tween
