/*
 * Runs a tween's values past each plugin in turn. A plugin removes what it claims from the shared
 * props, so list order sets priority, and whatever is left at the end is an error.
 */
#include "runtime/tween/Plugins.h"

#include "runtime/core/Object.h"
#include "runtime/core/Registry.h"
#include "runtime/tween/DisplayPlugin.h"
#include "runtime/tween/GlowPlugin.h"
#include "runtime/tween/TintPlugin.h"
#include "runtime/tween/TweenablePlugin.h"
#include "runtime/tween/VolumePlugin.h"

#include <fmt/format.h>

#include <stdexcept>

namespace runtime::tween {

std::vector<std::unique_ptr<Plugin>>& Plugins::list()
{
    // Built on the first call, so add() and resolve() both find the built-in plugins in place,
    // whichever runs first.
    static std::vector<std::unique_ptr<Plugin>> plugins = [] {
        std::vector<std::unique_ptr<Plugin>> made;
        made.push_back(std::make_unique<TweenablePlugin>());
        made.push_back(std::make_unique<DisplayPlugin>());
        made.push_back(std::make_unique<TintPlugin>());
        made.push_back(std::make_unique<GlowPlugin>());
        made.push_back(std::make_unique<VolumePlugin>());
        return made;
    }();
    return plugins;
}

// An added plugin comes after the built-in ones and sees only the values they left.
void Plugins::add(std::unique_ptr<Plugin> plugin) { list().push_back(std::move(plugin)); }

// Props come by value because the plugins consume them; the caller's list stays whole.
Tracks Plugins::resolve(core::Object& target, Props props)
{
    Tracks tracks;
    for (const auto& plugin : list()) {
        if (props.empty()) {
            break;
        }
        plugin->build(target, props, tracks);
    }
    // The tracks built so far are dropped with the exception, so a tween with one unknown name
    // gets none at all.
    if (!props.empty()) {
        throw std::invalid_argument(
            fmt::format("a {} has no property \"{}\" to tween", core::Registry::nameOf(target), props.front().name));
    }
    return tracks;
}

} // namespace runtime::tween
