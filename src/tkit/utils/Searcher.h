#pragma once
// Search of a container's descendants by type: a match is listed and not searched further.

#include "runtime/display/DisplayObjectContainer.h"

#include <vector>

namespace tkit::utils {

class Searcher {
public:
    // In child order; a non-matching container is searched in its place, a matching one is not entered.
    template <class T>
    static std::vector<runtime::core::Ref<T>> searchChild(const runtime::display::DisplayObjectContainer& container)
    {
        std::vector<runtime::core::Ref<T>> found;
        collect(container, found);
        return found;
    }

private:
    template <class T>
    static void collect(
        const runtime::display::DisplayObjectContainer& container, std::vector<runtime::core::Ref<T>>& found)
    {
        for (const auto& child : container.children()) {
            if (auto match = std::dynamic_pointer_cast<T>(child)) {
                found.push_back(match);
            } else if (auto inner = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(child)) {
                collect(*inner, found);
            }
        }
    }
};

} // namespace tkit::utils
