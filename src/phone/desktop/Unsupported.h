#pragma once
// The one answer of a desktop to a phone service it does not have: a debug line naming the request.

#include "runtime/core/Log.h"

#include <string_view>

namespace phone::desktop {

class Unsupported {
public:
    static void say(std::string_view request)
    {
        runtime::core::Log::debug("{}: not supported on this system", request);
    }
};

} // namespace phone::desktop
