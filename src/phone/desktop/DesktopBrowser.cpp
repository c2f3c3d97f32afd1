#include "phone/desktop/DesktopBrowser.h"

#include "runtime/core/Log.h"

#include <SDL.h>

namespace phone::desktop {

// The desktop browser chooses its own window, so the window name is not used.
void DesktopBrowser::open(const std::string& url, const std::string&)
{
    if (url.empty()) {
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        runtime::core::Log::warning("cannot open {}: {}", url, SDL_GetError());
    }
}

} // namespace phone::desktop
