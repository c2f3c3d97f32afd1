#pragma once
// The list of plugins that turn a tween's named values into tracks: classes of our own that are
// Tweenable first, then the display and sound properties, then any plugin added later.

#include "runtime/tween/Plugin.h"

#include <memory>
#include <vector>

namespace runtime::tween {

class Plugins {
public:
    static void add(std::unique_ptr<Plugin> plugin);
    // One track per property; throws std::invalid_argument naming the first value no plugin knows.
    static Tracks resolve(core::Object& target, Props props);

private:
    static std::vector<std::unique_ptr<Plugin>>& list();
};

} // namespace runtime::tween
