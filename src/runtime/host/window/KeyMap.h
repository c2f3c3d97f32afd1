#pragma once
// The window system's key symbols as the runtime's key codes (display::Keyboard), its key locations and
// the character a key types.

#include <cstdint>

namespace runtime::host::window {

class KeyMap {
public:
    // 0 for a key the runtime has no code for.
    static std::uint32_t keyCode(std::int32_t symbol);
    // 0 standard, 1 left, 2 right, 3 number pad, as KeyboardEvent locations count.
    static std::int32_t location(std::int32_t symbol);
    // The character a key types with or without Shift, as far as the key alone tells (0 for none).
    static std::uint32_t charCode(std::int32_t symbol, bool shift);
};

} // namespace runtime::host::window
