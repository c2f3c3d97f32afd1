/*
 * Translates SDL key symbols into the runtime's key codes, locations and characters. The three
 * functions are lookups on the symbol that share no changing state: runs of neighbouring symbols
 * are handled by arithmetic, the rest by a table or a switch. A symbol that matches nothing gives
 * 0.
 */
#include "runtime/host/window/KeyMap.h"

#include "runtime/display/Keyboard.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace runtime::host::window {

namespace {

using display::Keyboard;

// Keys whose code is not their character.
constexpr std::array<std::pair<SDL_Keycode, std::uint32_t>, 27> kNamedKeys{{
    {SDLK_BACKSPACE, Keyboard::BACKSPACE},
    {SDLK_TAB, Keyboard::TAB},
    {SDLK_RETURN, Keyboard::ENTER},
    {SDLK_KP_ENTER, Keyboard::ENTER},
    {SDLK_RETURN2, Keyboard::ENTER},
    {SDLK_LSHIFT, Keyboard::SHIFT},
    {SDLK_RSHIFT, Keyboard::SHIFT},
    {SDLK_LCTRL, Keyboard::CONTROL},
    {SDLK_RCTRL, Keyboard::CONTROL},
    {SDLK_LALT, Keyboard::ALTERNATE},
    {SDLK_RALT, Keyboard::ALTERNATE},
    {SDLK_ESCAPE, Keyboard::ESCAPE},
    {SDLK_SPACE, Keyboard::SPACE},
    {SDLK_PAGEUP, Keyboard::PAGE_UP},
    {SDLK_PAGEDOWN, Keyboard::PAGE_DOWN},
    {SDLK_END, Keyboard::END},
    {SDLK_HOME, Keyboard::HOME},
    {SDLK_LEFT, Keyboard::LEFT},
    {SDLK_UP, Keyboard::UP},
    {SDLK_RIGHT, Keyboard::RIGHT},
    {SDLK_DOWN, Keyboard::DOWN},
    {SDLK_DELETE, Keyboard::DELETE},
    // The phone's keys, as a phone's window system reports them.
    {SDLK_AC_BACK, Keyboard::BACK},
    {SDLK_AC_HOME, Keyboard::HOME},
    {SDLK_MENU, Keyboard::MENU},
    {SDLK_APPLICATION, Keyboard::MENU},
    {SDLK_AC_SEARCH, Keyboard::SEARCH},
}};

// The number pad's digits have codes of their own, from this one for its 0.
constexpr std::uint32_t kNumberPad0 = 96;

} // namespace

std::uint32_t KeyMap::keyCode(std::int32_t symbol)
{
    if (symbol >= 'a' && symbol <= 'z') {
        return Keyboard::letter(static_cast<char>(symbol));
    }
    if (symbol >= '0' && symbol <= '9') {
        return static_cast<std::uint32_t>(symbol);
    }
    // SDL numbers F1 to F12 without a gap, so the distance from F1 carries over: F5 becomes F1 +
    // 4.
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) {
        return Keyboard::F1 + static_cast<std::uint32_t>(symbol - SDLK_F1);
    }
    // SDL places the pad's 0 after its 9, so 1 to 9 are counted from 1 and 0 has its own test. Pad
    // 3 gives 96 + 1 + 2 = 99.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) {
        return kNumberPad0 + 1 + static_cast<std::uint32_t>(symbol - SDLK_KP_1);
    }
    if (symbol == SDLK_KP_0) {
        return kNumberPad0;
    }
    for (const auto& [sdl, code] : kNamedKeys) {
        if (sdl == symbol) {
            return code;
        }
    }
    return 0;
}

std::int32_t KeyMap::location(std::int32_t symbol)
{
    constexpr std::int32_t kStandard = 0;
    constexpr std::int32_t kLeft = 1;
    constexpr std::int32_t kRight = 2;
    constexpr std::int32_t kNumberPad = 3;
    switch (symbol) {
    case SDLK_LSHIFT:
    case SDLK_LCTRL:
    case SDLK_LALT:
    case SDLK_LGUI:
        return kLeft;
    case SDLK_RSHIFT:
    case SDLK_RCTRL:
    case SDLK_RALT:
    case SDLK_RGUI:
        return kRight;
    default:
        break;
    }
    // The range also takes in the pad's operators, Enter and period. This is what tells the pad's
    // Enter from the main one, as keyCode gives both the same code.
    if (symbol >= SDLK_KP_DIVIDE && symbol <= SDLK_KP_PERIOD) {
        return kNumberPad;
    }
    return kStandard;
}

std::uint32_t KeyMap::charCode(std::int32_t symbol, bool shift)
{
    // Shift changes letters only: 'b' becomes 'B', but '1' stays '1', since its shifted character
    // depends on the keyboard layout.
    if (symbol >= 'a' && symbol <= 'z') {
        return static_cast<std::uint32_t>(shift ? symbol - 'a' + 'A' : symbol);
    }
    // Delete, 0x7F, is left to the switch below. Pad digits lie outside this range and give 0.
    if (symbol >= ' ' && symbol < 0x7F) {
        return static_cast<std::uint32_t>(symbol);
    }
    switch (symbol) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return '\r';
    case SDLK_BACKSPACE:
        return '\b';
    case SDLK_TAB:
        return '\t';
    case SDLK_ESCAPE:
        return 0x1B;
    case SDLK_DELETE:
        return 0x7F;
    default:
        return 0;
    }
}

} // namespace runtime::host::window
