#pragma once
// Plays a bitmap clip or an authored clip through once and then calls back; takes clips off the display.

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace runtime::clip {
class MovieClip;
}

namespace tkit::display {
class BitClip;
}

namespace common::view::tools {
class BitClipOncer;
}

namespace tkit::utils {

class Director {
public:
    using Arguments = std::vector<runtime::core::Value>;
    // Called with the registered argument list, or with none when there is no list.
    using Completion = std::function<void(const Arguments&)>;

    // One run from where the clip is now; without onComplete the clip disposes itself at the end.
    static void playOnce(const runtime::core::Ref<display::BitClip>& bmc, Completion onComplete = nullptr,
        std::optional<Arguments> para = std::nullopt);
    // Plays the clip from frame 1; without onComplete it is taken off the display at the end.
    static void playOnceMC(const runtime::core::Ref<runtime::clip::MovieClip>& mc, Completion onComplete = nullptr,
        std::optional<Arguments> para = std::nullopt);
    // Plays the one-shot clip from frame 1; at the end of its run its reset stops it and sends it back to
    // its pool. A callback given runs after the reset, with its argument list.
    static void playOnceBMCO(const runtime::core::Ref<common::view::tools::BitClipOncer>& bmco,
        Completion onComplete = nullptr, std::optional<Arguments> para = std::nullopt);
    // Detaches the object, and stops it when it is a clip.
    static void removeMovie(const runtime::core::Ref<runtime::display::DisplayObject>& m);
    // Removes every child of a container, without disposing them.
    static void removeMoviesChild(const runtime::core::Ref<runtime::display::DisplayObject>& m);

private:
    static void watch(const runtime::core::Ref<runtime::display::DisplayObject>& clip, Completion onComplete,
        std::optional<Arguments> para);
    static void onFrame(runtime::core::Event& event);
    static int frameOf(const runtime::display::DisplayObject& clip);

    static inline std::map<const runtime::display::DisplayObject*, int> marks_;
    static inline std::map<const runtime::display::DisplayObject*, Completion> completions_;
    static inline std::map<const runtime::display::DisplayObject*, std::optional<Arguments>> arguments_;
};

} // namespace tkit::utils
