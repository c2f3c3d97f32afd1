#pragma once
// A pool of one-shot bitmap clips by symbol name: a clip whose run has ended waits here for the next
// request of its name.

#include "runtime/core/Object.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace common::view::tools {
class BitClipOncer;
}

namespace common::pool {

class BMCPool : public runtime::core::Object {
public:
    // The oldest free clip of the name, set back by its init; one is made for this pool when none is
    // free. `fps` is the rate of a clip made now; a reused clip keeps its own.
    runtime::core::Ref<view::tools::BitClipOncer> get(std::string_view classname, std::uint32_t fps = 0);
    // Takes the clip off the display, stops it and keeps it at the end of the list of its name. A
    // disposed clip is not kept.
    void drop(const runtime::core::Ref<view::tools::BitClipOncer>& bmco);

    // The free clips of each name, oldest first.
    std::map<std::string, std::deque<runtime::core::Ref<view::tools::BitClipOncer>>, std::less<>> dic;
};

} // namespace common::pool
