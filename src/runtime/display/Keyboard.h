#pragma once
// The key codes of KeyboardEvent. Letters and digits are their upper-case character codes; the phone's
// own keys have codes above the character range, as a phone maps them.

#include <cstdint>

namespace runtime::display {

struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ALTERNATE = 18;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t DELETE = 46;
    static constexpr std::uint32_t NUMBER_0 = 48;
    static constexpr std::uint32_t NUMBER_9 = 57;
    static constexpr std::uint32_t A = 65;
    static constexpr std::uint32_t Z = 90;
    static constexpr std::uint32_t F1 = 112;
    static constexpr std::uint32_t F12 = 123;
    // The phone's keys.
    static constexpr std::uint32_t MENU = 0x01000012;
    static constexpr std::uint32_t BACK = 0x01000016;
    static constexpr std::uint32_t SEARCH = 0x0100001F;

    // The code of a letter ('a' or 'A') or digit key.
    static constexpr std::uint32_t letter(char c)
    {
        return static_cast<std::uint32_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
};

} // namespace runtime::display
