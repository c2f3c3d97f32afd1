#pragma once
// A short floating message that rises above everything, fades and goes back to ScreenCenter's pool.

#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"

#include <string>

namespace common::view::alert {

using runtime::core::Ref;

class ScreenMessage : public tkit::ui::UIComponent {
public:
    static constexpr int kDefaultTime = 1600;
    // How far it rises, in px, and how long it fades, in seconds.
    static constexpr double kRise = 70;
    static constexpr double kFadeSeconds = 0.3;

    // Without a skin, a new instance of SysSetting's message skin (a SkinError when it is missing).
    explicit ScreenMessage(Ref<runtime::display::DisplayObject> skin = nullptr, bool autoViewSize = true,
        double w = kDefaultSize, double h = kDefaultSize);

    Ref<runtime::text::TextField> text_content;
    // How long the message rises before it fades, in ms.
    int time = kDefaultTime;

    void setContent(const std::string& text);
    void onAddToStage() override;
    void hide();
    // Stops its rise or fade, detaches and goes back to the pool, keeping its listeners for its next use;
    // nothing more until it is shown again.
    void dispose() override;

    BOOST_DESCRIBE_CLASS(ScreenMessage, (tkit::ui::UIComponent), (text_content, time), (), ())

protected:
    void constructed() override;

private:
    // In the pool since its last dispose.
    bool _pooled = false;
};

} // namespace common::view::alert
