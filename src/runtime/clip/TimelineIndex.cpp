/*
 * Answers, for any frame, which children are alive and what properties each one has, without
 * replaying the frames before it. The constructor appends the rig's parts to the authored
 * children, turns poses into ordinary keys, lists for each property the keys that name it, and
 * then cuts the timeline into segments with a constant living set. After that alive() finds a
 * segment by binary search, and props() combines the child's own line with the keys around the
 * frame. Both rely on keys and segment starts being in ascending frame order.
 */
#include "runtime/clip/TimelineIndex.h"

#include "runtime/clip/Symbol.h"
#include "runtime/tween/Ease.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

namespace runtime::clip {

namespace {

// The most child entries the table of living children may hold, over all its rows.
constexpr std::size_t kMaxSegmentEntries = std::size_t{1} << 22U;

// Poses ease into each other unless they say otherwise: limbs do not move at a constant speed.
constexpr Easing kPoseEasing = Easing::InOut;

// Lays `from` over `into`: a value that `from` does not name is left as it was. Only numbers, art
// frame, visibility and mirror are carried over; other settings of a pose, such as blend or
// filters, do not reach the key.
void merge(Props& into, const Props& from)
{
    for (std::size_t n = 0; n < Props::NumberCount; ++n) {
        if (from.named.test(n)) {
            into.set(static_cast<Props::Number>(n), from.numbers[n]);
        }
    }
    if (from.artFrame) {
        into.artFrame = from.artFrame;
    }
    if (from.visible) {
        into.visible = from.visible;
    }
    if (from.mirror) {
        into.mirror = from.mirror;
    }
}

// Whether a line that names a frame plays on from it.
bool plays(const Props& props) { return props.play.has_value() && *props.play != PlayMode::Stop; }

} // namespace

TimelineIndex::TimelineIndex(
    std::vector<ChildDef> children, int totalFrames, const Symbol* rig, const std::vector<Pose>* poses)
    : children_(std::move(children))
    , authored_(children_.size())
    , totalFrames_(std::max(1, totalFrames))
{
    // Authored children have no parent, written as -1. addRig() adds one entry for each part,
    // which keeps parents_ in step with children_.
    parents_.resize(children_.size(), -1);
    if (rig != nullptr && poses != nullptr) {
        addRig(*rig, *poses);
    }
    // Tracks and segments are built only after the rig has added its children and keys, since both
    // are sized and filled from children_.
    tracks_.resize(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i) {
        buildTracks(i);
    }
    buildSegments();
}

void TimelineIndex::addRig(const Symbol& rig, const std::vector<Pose>& poses)
{
    std::unordered_map<std::string_view, std::size_t> partIndex;
    for (const RigPart& part : rig.parts) {
        ChildDef child;
        child.kind = ChildDef::Kind::Part;
        child.name = part.name;
        child.file = rig.file;
        child.line = part.line;
        for (std::size_t a = 0; a < part.artFiles.size(); ++a) {
            child.pieces.emplace_back(part.artFiles[a], part.artIds[a]);
        }
        child.props.set(Props::X, part.x);
        child.props.set(Props::Y, part.y);
        child.props.set(Props::PivotX, part.pivotX);
        child.props.set(Props::PivotY, part.pivotY);
        // The first part with a name keeps it, as emplace ignores a later duplicate. The map's
        // views point into the rig's own strings, which outlive this call.
        partIndex.emplace(part.name, children_.size());
        int parent = -1;
        // A parent is looked up among the parts entered so far, so it has to come before its
        // children in the rig; a name not found leaves -1.
        if (auto it = partIndex.find(part.parent); !part.parent.empty() && it != partIndex.end()) {
            parent = static_cast<int>(it->second);
        }
        parents_.push_back(parent);
        children_.push_back(std::move(child));
    }
    // Each pose becomes a key of every part it names, in frame order; `pose N = M` names what M named.
    auto poseAt = [&](int frame) -> const Pose* {
        auto it = std::lower_bound(poses.begin(), poses.end(), frame, [](const Pose& p, int f) { return p.frame < f; });
        return it != poses.end() && it->frame == frame ? &*it : nullptr;
    };
    for (const Pose& pose : poses) {
        // A repeat of a frame that has no pose is skipped, so the parts move on to the next pose
        // as if the line were absent.
        const Pose* source = pose.repeats > 0 ? poseAt(pose.repeats) : &pose;
        if (source == nullptr) {
            continue;
        }
        // The pose's own easing wins, then that of the pose it repeats, then the default.
        Easing easing = pose.ease ? *pose.ease : source->ease.value_or(kPoseEasing);
        for (const auto& [name, props] : source->parts) {
            auto it = partIndex.find(name);
            if (it == partIndex.end()) {
                continue;
            }
            auto& keys = children_[it->second].keys;
            // A part named twice in one pose gets one key with the settings merged, so key frames
            // stay strictly ascending and props() never divides by a zero distance between two
            // pose keys.
            if (keys.empty() || keys.back().frame != pose.frame) {
                Key key;
                key.frame = pose.frame;
                key.line = pose.line;
                key.props.ease = easing;
                keys.push_back(std::move(key));
            }
            Props& into = keys.back().props;
            merge(into, props);
            // In a pose x= and y= move a part from where it rests.
            const RigPart& part = rig.parts[it->second - authored_];
            // merge() has just stored the bare offset, and this replaces it with a position: a
            // part resting at x 40 with `x=5` in the pose gets 45. An axis the pose does not name
            // is left out of the key.
            if (props.has(Props::X)) {
                into.set(Props::X, part.x + props.numbers[Props::X]);
            }
            if (props.has(Props::Y)) {
                into.set(Props::Y, part.y + props.numbers[Props::Y]);
            }
        }
    }
}

void TimelineIndex::buildTracks(std::size_t index)
{
    const ChildDef& child = children_[index];
    Tracks& tracks = tracks_[index];
    // Keys are visited in order, so every list holds ascending key indexes, as the binary search
    // in lastAtOrBefore() requires.
    for (std::size_t k = 0; k < child.keys.size(); ++k) {
        const Props& props = child.keys[k].props;
        auto key = static_cast<std::uint32_t>(k);
        for (std::size_t n = 0; n < Props::NumberCount; ++n) {
            if (props.named.test(n)) {
                tracks.numbers[n].push_back(key);
                tracks.any = true;
            }
        }
        // The positions here must match the order of the Discrete enum, because props() looks the
        // lists up by its values.
        const std::array<bool, DiscreteCount> named{props.mirror.has_value(), props.visible.has_value(),
            props.blend.has_value(), props.filters.has_value(), props.frame.has_value(), props.symbol.has_value(),
            props.play.has_value(), props.artFrame.has_value()};
        for (std::size_t d = 0; d < DiscreteCount; ++d) {
            if (named[d]) {
                tracks.discrete[d].push_back(key);
                tracks.any = true;
            }
        }
    }
}

void TimelineIndex::buildSegments()
{
    // Each child joins at the first frame of its span and leaves after the last: between two such
    // frames the living set stays the same.
    std::vector<std::pair<int, std::pair<bool, std::uint32_t>>> changes; // frame, (joins, child)
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Span& span = children_[i].span;
        int from = span.everyFrame ? 1 : span.from;
        // An end of 0 means the last frame of the timeline.
        int to = span.everyFrame || span.to == 0 ? totalFrames_ : span.to;
        changes.push_back({from, {true, static_cast<std::uint32_t>(i)}});
        // The last frame of a span still shows the child, so it leaves one frame later: a span
        // from 3 to 5 joins at 3 and leaves at 6.
        changes.push_back({to + 1, {false, static_cast<std::uint32_t>(i)}});
    }
    // Only frames are compared. The order of different children within one frame does not matter,
    // since the living set is read after all changes of that frame are applied.
    std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::set<std::uint32_t> living;
    std::size_t entries = 0;
    segmentStarts_.push_back(1);
    segments_.emplace_back();
    for (std::size_t c = 0; c < changes.size();) {
        int frame = changes[c].first;
        for (; c < changes.size() && changes[c].first == frame; ++c) {
            if (changes[c].second.first) {
                living.insert(changes[c].second.second);
            } else {
                living.erase(changes[c].second.second);
            }
        }
        // The set iterates in ascending order, so each row lists children by index, with rig parts
        // after the authored ones.
        std::vector<std::uint32_t> set(living.begin(), living.end());
        entries += set.size();
        // Many overlapping spans can make the rows grow with the square of the number of children.
        // Past 4194304 entries the table is given up for a single empty row, and alive() checks
        // every span on each call instead.
        if (entries > kMaxSegmentEntries) {
            scan_ = true;
            segmentStarts_ = {1};
            segments_ = {{}};
            return;
        }
        // Changes at frame 1 or earlier fill the first row instead of starting a new one. With 10
        // frames, child 0 on all of them and child 1 on 3 to 5, the rows start at 1, 3, 6 and 11
        // and hold {0}, {0,1}, {0} and {}.
        if (frame <= 1) {
            segments_.back() = std::move(set);
        } else if (set != segments_.back()) {
            segmentStarts_.push_back(frame);
            segments_.push_back(std::move(set));
        }
    }
}

void TimelineIndex::indexLabels(const std::vector<FrameLabel>& labels)
{
    for (const FrameLabel& label : labels) {
        // When a label name occurs twice the first one stays; labels are sorted by frame, so that
        // is the earliest.
        labels_.emplace(label.name, label.frame);
    }
}

int TimelineIndex::labelFrame(std::string_view name) const
{
    auto it = labels_.find(std::string(name));
    // 0 means no such label, which cannot be mistaken for a frame because frames count from 1.
    return it == labels_.end() ? 0 : it->second;
}

const std::vector<std::uint32_t>& TimelineIndex::alive(int frame, std::vector<std::uint32_t>& scratch) const
{
    // Here the result is the caller's scratch vector, so it holds only until that vector is used
    // again; the table path below returns a row of the index and leaves scratch untouched.
    if (scan_) {
        scratch.clear();
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const Span& span = children_[i].span;
            if (span.everyFrame || span.contains(frame, totalFrames_)) {
                scratch.push_back(static_cast<std::uint32_t>(i));
            }
        }
        return scratch;
    }
    // Finds the first start after the frame and steps back one: with starts 1, 3, 6 and 11, frame
    // 5 stops at 6 and gives row 1. A frame below 1 gets row 0.
    auto it = std::upper_bound(segmentStarts_.begin(), segmentStarts_.end(), frame);
    std::size_t segment = it == segmentStarts_.begin() ? 0 : static_cast<std::size_t>(it - segmentStarts_.begin()) - 1;
    return segments_[segment];
}

int TimelineIndex::lastAtOrBefore(const std::vector<Key>& keys, const KeyList& list, int frame)
{
    // The list holds indexes into `keys`, so the comparison goes through them to the frames. The
    // result is again an index into `keys`, or -1 when no listed key has been reached.
    auto it = std::upper_bound(
        list.begin(), list.end(), frame, [&](int f, std::uint32_t key) { return f < keys[key].frame; });
    return it == list.begin() ? -1 : static_cast<int>(*(it - 1));
}

double TimelineIndex::ease(Easing easing, double t)
{
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::In:
        return tween::Ease::cubicIn(t);
    case Easing::Out:
        return tween::Ease::cubicOut(t);
    case Easing::InOut:
        return tween::Ease::cubicInOut(t);
    case Easing::Back:
        return tween::Ease::backOut(t);
    case Easing::Elastic:
        return tween::Ease::elasticOut(t);
    case Easing::Bounce:
        return tween::Ease::bounceOut(t);
    case Easing::Step:
        // A share of 0 holds the old value up to the frame before the next key; on the key's own
        // frame props() starts from that key, so the value jumps there.
        return 0;
    }
    return t;
}

FrameProps TimelineIndex::props(std::size_t index, int frame) const
{
    const ChildDef& child = children_[index];
    const Props& base = child.props;
    const Tracks& tracks = tracks_[index];
    const auto& keys = child.keys;
    FrameProps out;
    // Starts from the child's own line, which is also the full answer for numbers on frames before
    // the first key.
    out.numbers = base.numbers;
    out.pivoted = base.has(Props::PivotX) || base.has(Props::PivotY);
    if (tracks.any) {
        // Each key holds a whole state: what it does not name keeps the value from before. Between
        // two keys every number eases from the one state to the next by the later key's easing.
        auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const Key& k) { return f < k.frame; });
        if (next != keys.begin()) {
            const Key& from = *(next - 1);
            // On a key's own frame, or after the last key, there is nothing to ease towards and
            // the state of `from` is used as it is.
            const Key* to = next != keys.end() && from.frame != frame ? &*next : nullptr;
            double t = 0;
            Easing easing = Easing::Linear;
            if (to != nullptr) {
                // Between keys at frames 10 and 20, frame 13 gives 0.3; an x going from 100 to 200
                // with linear easing is then 130.
                t = static_cast<double>(frame - from.frame) / (to->frame - from.frame);
                easing = to->props.ease.value_or(Easing::Linear);
            }
            double share = to != nullptr ? ease(easing, t) : 0;
            for (std::size_t n = 0; n < Props::NumberCount; ++n) {
                const KeyList& list = tracks.numbers[n];
                if (list.empty()) {
                    continue;
                }
                // Searches for the last key that names this number, which can lie well before
                // `from`; if there is none, the child's own line supplies it.
                int a = lastAtOrBefore(keys, list, from.frame);
                double value = a < 0 ? base.numbers[n] : keys[static_cast<std::size_t>(a)].props.numbers[n];
                if (to != nullptr && share != 0) {
                    // When the next key does not name the number, this finds the same key as above
                    // and the value holds still. With x=0 at frame 1, only y at 10 and x=100 at
                    // 20, x rests until 10 and moves from there.
                    int b = lastAtOrBefore(keys, list, to->frame);
                    double target = b < 0 ? base.numbers[n] : keys[static_cast<std::size_t>(b)].props.numbers[n];
                    value += (target - value) * share;
                }
                out.numbers[n] = value;
            }
        }
    }
    out.mirror = base.mirror.value_or(false);
    out.visible = base.visible.value_or(true);
    out.blend = base.blend.value_or(display::BlendMode::Normal);
    // The pointers in the result refer to data inside children_, so they are valid only as long as
    // this index is.
    out.filters = base.filters ? &*base.filters : nullptr;
    out.frame = base.frame ? &*base.frame : nullptr;
    out.framePlays = plays(base);
    out.play = base.play.value_or(PlayMode::Loop);
    out.artFrame = base.artFrame.value_or(1);
    if (!tracks.any) {
        return out;
    }
    auto lastKey = [&](Discrete which) {
        int key = lastAtOrBefore(keys, tracks.discrete[which], frame);
        // Keeps the highest key index among all discrete settings looked up, including those
        // without a key, which return -1 and change nothing.
        out.discreteKey = std::max(out.discreteKey, key);
        return key;
    };
    auto last = [&](Discrete which) {
        int key = lastKey(which);
        return key < 0 ? nullptr : &keys[static_cast<std::size_t>(key)].props;
    };
    if (const Props* p = last(Mirror)) {
        out.mirror = *p->mirror;
    }
    if (const Props* p = last(Visible)) {
        out.visible = *p->visible;
    }
    if (const Props* p = last(Blend)) {
        out.blend = *p->blend;
    }
    if (const Props* p = last(Filters)) {
        out.filters = &*p->filters;
    }
    // Keys are in frame order. A frame belongs to the symbol shown when it was named: a later key that
    // shows another symbol starts that one on its first frame.
    int framed = lastKey(Frame);
    int shows = lastKey(Shows);
    // If key 2 names a frame and key 3 another symbol, the frame is dropped; if one key names
    // both, the indexes are equal and the frame applies to the new symbol. A frame from the
    // child's own line is dropped in the same way once a key changes the symbol.
    if (shows > framed) {
        out.frame = nullptr;
    } else if (framed >= 0) {
        const Props& key = keys[static_cast<std::size_t>(framed)].props;
        out.frame = &*key.frame;
        out.framePlays = plays(key);
    }
    // Stays -1 when the frame comes from the child's own line or when there is none.
    out.frameKey = framed;
    if (shows >= 0) {
        out.symbol = &*keys[static_cast<std::size_t>(shows)].props.symbol;
    }
    if (const Props* p = last(Play)) {
        out.play = *p->play;
    }
    if (const Props* p = last(ArtFrame)) {
        out.artFrame = *p->artFrame;
    }
    return out;
}

} // namespace runtime::clip
