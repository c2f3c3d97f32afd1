#pragma once
// The one shared waiting panel, centred on the stage, with two text lines, a progress bar and a spinner
// that plays while the panel is shown.

#include "tgu/TGUPopPanel.h"
#include "tgu/TGUWaitingPanelUI.h"
#include "tkit/utils/core/Singleton.h"

#include <string>

namespace tgu {

class TGUWaitingPanel : public TGUPopPanel {
public:
    // The single waiting panel, built on first use.
    static Ref<TGUWaitingPanel> getIns()
    {
        return tkit::utils::core::Singleton::getInstanceOrCreate<TGUWaitingPanel>();
    }

    // On the symbol named by SysSetting::tguWaitingPanel; callers write its fields while work goes on.
    Ref<TGUWaitingPanelUI> ui;

    // Sets both lines; showbar true makes the bar visible, false leaves it as it is. Returns the panel, to
    // be popped in the same expression.
    Ref<TGUWaitingPanel> setPanel(const std::string& text = "", const std::string& text2 = "", bool showbar = false);
    // The spinner plays.
    void init() override;
    // The spinner stops.
    void reset() override;

    // The text of the set-up fault of a library without the skin symbol, before the symbol's name.
    static constexpr const char* kNoSkin = "[TGUWaitingPanel]等待面板的皮肤不在库中：";

protected:
    // Builds the skin, centred on the panel's origin; fails with kNoSkin and the name when it is missing.
    void constructed() override;
    // Centres the panel's bounds on the stage, at construction and on every resize.
    void stageResizeAndKeepInCenter() override;
};

} // namespace tgu
