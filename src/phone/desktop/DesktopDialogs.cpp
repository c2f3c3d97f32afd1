/*
 * Shows each dialog as an SDL message box on a detached thread and posts the result to the main
 * queue, where answer() turns it into a Notice. The worker holds the dialogs object only weakly,
 * so an open box does not keep it alive, and an answer that comes after its end is dropped.
 */
#include "phone/desktop/DesktopDialogs.h"

#include "phone/Notice.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"

#include <SDL.h>

#include <fmt/format.h>

#include <thread>

namespace phone::desktop {

namespace {
// SDL's answer for a box closed without a button.
constexpr int kNoButton = -1;
} // namespace

std::string DesktopDialogs::version()
{
    SDL_version linked;
    SDL_GetVersion(&linked);
    return fmt::format("{}.{}.{}", linked.major, linked.minor, linked.patch);
}

void DesktopDialogs::alert(int id, const std::string& title, const std::string& message, const std::string& button)
{
    choice(id, title, message, {button});
}

void DesktopDialogs::choice(
    int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    runtime::core::WeakRef<DesktopDialogs> weak = self<DesktopDialogs>();
    // Everything is captured by value, because the caller's references may be gone while the box
    // is still open.
    std::thread([weak, id, title, message, buttons] {
        std::vector<SDL_MessageBoxButtonData> data;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            Uint32 flags = 0;
            if (i == 0) {
                flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            }
            // With three buttons, Return picks index 0 and Escape index 2; a single button gets
            // both keys.
            if (i + 1 == buttons.size()) {
                flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            }
            // Only the text pointer is stored; the captured strings outlive the box.
            data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
        }
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(),
            static_cast<int>(data.size()), data.data(), nullptr};
        int chosen = kNoButton;
        if (SDL_ShowMessageBox(&box, &chosen) != 0) {
            // Copied on this thread, since SDL keeps its error text per thread.
            const std::string error = SDL_GetError();
            runtime::core::MainQueue::instance().post(
                [error] { runtime::core::Log::warning("message box: {}", error); });
            // A box that could not be shown counts as cancelled, so the caller still gets an
            // answer.
            chosen = kNoButton;
        }
        runtime::core::MainQueue::instance().post([weak, id, chosen] {
            if (auto dialogs = weak.lock()) {
                dialogs->answer(id, chosen);
            }
        });
    }).detach();
}

// For dialog 7, button 1 gives CLOSED with subject "7" and data "1"; kNoButton gives CANCELLED
// with empty data.
void DesktopDialogs::answer(int id, int button)
{
    Notice notice(std::string(button == kNoButton ? CANCELLED : CLOSED));
    notice.subject = std::to_string(id);
    notice.data = button == kNoButton ? std::string() : std::to_string(button);
    dispatchEvent(notice);
}

} // namespace phone::desktop
