#pragma once
// A source of tracks: it knows some properties of some kinds of target and turns a tween's named values
// for them into tracks.

#include "runtime/tween/Prop.h"
#include "runtime/tween/Track.h"

#include <memory>
#include <vector>

namespace runtime::core {
class Object;
}

namespace runtime::tween {

using Tracks = std::vector<std::unique_ptr<Track>>;

class Plugin {
public:
    virtual ~Plugin() = default;
    // Takes the values it knows for this target out of `props` and adds a track for them; may throw
    // std::invalid_argument for a value it cannot take.
    virtual void build(core::Object& target, Props& props, Tracks& tracks) const = 0;
};

} // namespace runtime::tween
