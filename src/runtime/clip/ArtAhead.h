#pragma once
// Looks ahead on a playing clip's timeline for the vector art that its coming frames first show, in its
// children and in the symbols they place, and has each picture prepared on a worker at the scale it will
// be shown at (the clip's camera on that frame included), and the same for what a zooming camera will
// show at new scales. So the frame that opens a new shot copies its backdrop, drawn while the frames
// before it played, instead of drawing it.

#include "runtime/geom/Matrix.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime::clip {

class Library;
class TimelineIndex;
struct ChildDef;
struct FrameProps;

class ArtAhead {
public:
    // How far ahead: two seconds of the games' frames, time for a worker to read and draw the largest
    // backdrops.
    static constexpr int kFrames = 60;
    // The frames of a new child's entrance whose scales are prepared too.
    static constexpr int kEntranceFrames = 8;
    // How deep it looks into the symbols that a new child places.
    static constexpr int kDepth = 4;

    // The transform that the clip's camera puts on its children on a frame.
    using CameraAt = std::function<geom::Matrix(int frame)>;

    // `stops`: the frames, in order, whose `stop` lines hold the playhead; it looks no further than the
    // next, as what lies beyond is reached only by a jump.
    ArtAhead(Library& library, std::shared_ptr<const TimelineIndex> index, std::vector<int> stops);

    // The transform from the clip's coordinates to device pixels, asked for only when there is art to
    // prepare.
    using ToDevice = std::function<geom::Matrix()>;

    // The playhead is on `frame` and plays on: prepares what the frames up to kFrames ahead first show,
    // each frame once. `camera` may be empty.
    void lookFrom(int frame, const ToDevice& toDevice, const CameraAt& camera);
    // The playhead jumped to `frame`, whose art is being drawn now: what lies ahead of it is looked at anew.
    void restartAt(int frame) { lookedTo_ = frame; }

private:
    // Prepares a child's art, `linear` mapping the coordinates of the timeline it lives on to the device.
    void prepareChild(const ChildDef& child, const FrameProps& props, const geom::Matrix& linear, int depth);
    void prepareArt(const std::string& file, const std::string& id, const geom::Matrix& linear);

    Library& library_;
    std::shared_ptr<const TimelineIndex> index_;
    std::vector<int> stops_;
    int lookedTo_ = 1;
    std::vector<std::uint32_t> scratch_;
    std::vector<std::uint32_t> before_;
};

} // namespace runtime::clip
