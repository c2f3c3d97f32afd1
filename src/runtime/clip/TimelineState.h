#pragma once
// The living children of one timeline in its container: on each frame shown it makes the children whose
// span begins, removes those whose span ended, keeps the rest (the same objects, listeners and all), and
// sets what their keys say.

#include "runtime/core/Object.h"
#include "runtime/geom/Matrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class DisplayObject;
class DisplayObjectContainer;
} // namespace runtime::display

namespace runtime::clip {

class Library;
class TimelineIndex;
struct FrameProps;
struct ChildDef;

class TimelineState {
public:
    TimelineState(
        display::DisplayObjectContainer& owner, core::Ref<Library> library, std::shared_ptr<const TimelineIndex> index);
    ~TimelineState();

    // `camera` (null for none) moves every child not in a fixed layer; `cameraMoved` says it changed.
    void show(int frame, const geom::Matrix* camera, bool cameraMoved);
    // Removes every child it made.
    void clear();

private:
    struct Living {
        std::uint32_t child;
        core::Ref<display::DisplayObject> object;
        const std::string* shows = nullptr;
        int discreteKey = -2;
        // The key whose frame= the object went to (-1: the child's own line).
        int frameKey = -2;
    };

    Living build(std::uint32_t child, const std::string* shows) const;
    void insert(std::size_t at);
    void detach(Living& living) const;
    void apply(Living& living, const FrameProps& props, const geom::Matrix* camera, bool fresh) const;
    void applyMasks();
    display::DisplayObjectContainer* containerOf(std::uint32_t child) const;

    display::DisplayObjectContainer& owner_;
    core::Ref<Library> library_;
    std::shared_ptr<const TimelineIndex> index_;
    // In child order, which is depth order.
    std::vector<Living> living_;
    std::vector<std::uint32_t> scratch_;
    bool hasMasks_ = false;
};

} // namespace runtime::clip
