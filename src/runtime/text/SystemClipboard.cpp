/*
 * Hands clipboard text to and from SDL as strings.
 */
#include "runtime/text/SystemClipboard.h"

#include <SDL.h>

namespace runtime::text {

std::string SystemClipboard::text() const
{
    char* raw = SDL_GetClipboardText();
    std::string out = raw != nullptr ? raw : "";
    // SDL allocated the text, so it is freed here, after the copy.
    SDL_free(raw);
    return out;
}

// The copy supplies the ending zero that a string_view need not have.
void SystemClipboard::setText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

} // namespace runtime::text
