#pragma once
// What a timeline's children do on each frame, indexed once per symbol: which children live on a frame
// (a table of the frames where that changes, found by binary search), and for each child the keys that
// name each setting, so that a setting on any frame is found in logarithmic time. Nothing is replayed.

#include "runtime/clip/ChildDef.h"
#include "runtime/clip/Props.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime::clip {

struct FrameLabel;
struct Pose;
struct Symbol;

// The settings of a child on one frame, every one settled.
struct FrameProps {
    std::array<double, Props::NumberCount> numbers = Props::kDefaults;
    bool mirror = false;
    bool visible = true;
    display::BlendMode blend = display::BlendMode::Normal;
    const std::vector<FilterDef>* filters = nullptr;
    // The frame a nested clip goes to, named by the key `frameKey` (-1: the child's own line); null when
    // none was named for the symbol shown, which then starts on its first frame. The clip plays on from
    // there when that line also says play=loop or play=once, else it holds there (a pose).
    const FrameRef* frame = nullptr;
    int frameKey = -1;
    bool framePlays = false;
    const std::string* symbol = nullptr; // the symbol shown, when a key changed it
    PlayMode play = PlayMode::Loop;
    int artFrame = 1;
    // The index of the last key at or before the frame that changes something discrete (-1: none);
    // while it stays the same, the discrete settings stay the same.
    int discreteKey = -1;
    bool pivoted = false;
};

class TimelineIndex {
public:
    // For a sprite, a clip, a button state (one frame) or a rig's action clip (its parts become
    // children driven by its poses, after the authored ones).
    TimelineIndex(std::vector<ChildDef> children, int totalFrames, const Symbol* rig = nullptr,
        const std::vector<Pose>* poses = nullptr);

    int totalFrames() const { return totalFrames_; }
    const std::vector<ChildDef>& children() const { return children_; }
    // Indices of the children that live on a frame, in depth order: a table's row, or `scratch` filled
    // when the table would have been too large to keep.
    const std::vector<std::uint32_t>& alive(int frame, std::vector<std::uint32_t>& scratch) const;
    // Whether the child has keys (its settings change from frame to frame).
    bool animated(std::size_t child) const { return !tracks_[child].empty(); }
    FrameProps props(std::size_t child, int frame) const;
    // For a rig part: the index of its parent part's child, or -1.
    int parentOf(std::size_t child) const { return parents_[child]; }
    bool isPart(std::size_t child) const { return child >= authored_; }

    // Frame labels: the first frame of a label's name, 0 for none.
    void indexLabels(const std::vector<FrameLabel>& labels);
    int labelFrame(std::string_view name) const;

    // The share of the way from one key to the next after a share `t` of the frames between them.
    static double ease(Easing easing, double t);

private:
    enum Discrete { Mirror, Visible, Blend, Filters, Frame, Shows, Play, ArtFrame, DiscreteCount };
    using KeyList = std::vector<std::uint32_t>;
    // For each setting, the keys that name it, in frame order.
    struct Tracks {
        std::array<KeyList, Props::NumberCount> numbers;
        std::array<KeyList, DiscreteCount> discrete;
        bool any = false;
        bool empty() const { return !any; }
    };
    // The last key of the list at or before the frame, or -1.
    static int lastAtOrBefore(const std::vector<Key>& keys, const KeyList& list, int frame);

    void buildSegments();
    void buildTracks(std::size_t child);
    void addRig(const Symbol& rig, const std::vector<Pose>& poses);

    // The authored children, then the rig's parts.
    std::vector<ChildDef> children_;
    std::size_t authored_;
    int totalFrames_;
    std::vector<int> segmentStarts_;
    std::vector<std::vector<std::uint32_t>> segments_;
    // Spans that overlap in great numbers would make the table huge: then every frame looks at each child.
    bool scan_ = false;
    std::vector<Tracks> tracks_;
    std::vector<int> parents_;
    std::unordered_map<std::string, int> labels_;
};

} // namespace runtime::clip
