#pragma once
// The rule of the wrapper's one-instance classes: the first construction claims the class, a second one
// fails with the class name followed by " ins exists already".

#include <stdexcept>
#include <string>
#include <string_view>

namespace event {

class Single {
public:
    // Throws std::logic_error when `claimed` is already set; sets it otherwise.
    static void claim(bool& claimed, std::string_view className)
    {
        if (claimed) {
            throw std::logic_error(std::string(className) + " ins exists already");
        }
        claimed = true;
    }
};

} // namespace event
