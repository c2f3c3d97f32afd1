#pragma once
// The system pointer: hiding it (for a cursor of the game's own) and showing it again.

namespace runtime::display {

class Mouse {
public:
    static void hide() { hidden() = true; }
    static void show() { hidden() = false; }
    static bool isHidden() { return hidden(); }

private:
    static bool& hidden()
    {
        static bool value = false;
        return value;
    }
};

} // namespace runtime::display
