#pragma once
// The modal dialog with a confirm and an optional cancel button, shown on the pop-up stack; each open
// dialog lies a little further up and left than the one before.

#include "common/view/alert/YesNoPanelUI.h"
#include "common/view/panel/AlphaPopPanel.h"
#include "runtime/core/Callback.h"

#include <string>

namespace common::view::alert {

using Answer = runtime::core::Callback<void()>;

class YesNoPanel : public view::panel::AlphaPopPanel {
public:
    static constexpr const char* kYesText = "确定";
    static constexpr const char* kNoText = "取消";
    // The cascade step between open dialogs, in px, and how far above its middle a box lies.
    static constexpr double kCascade = 4;
    static constexpr double kRaise = 0.6;

    // Built in constructed(): a skin missing from the library is a SkinError naming the symbol.
    explicit YesNoPanel(std::string title = "", std::string content = "", Answer onYes = nullptr, Answer onNo = nullptr,
        std::string yesText = kYesText, std::string noText = kNoText, bool showCancel = true);

    Ref<YesNoPanelUI> ui;

    void hideButton();
    void showButton();
    // Drops both callbacks and leaves the count of open dialogs, then the base dispose.
    void dispose() override;

    // Dialogs built and not yet disposed.
    static int openCount() { return openCount_; }

protected:
    void constructed() override;

private:
    void yesHandler(runtime::core::Event& event);
    void noHandler(runtime::core::Event& event);
    void answer(runtime::core::Event& event, Answer& callback);

    std::string title_;
    std::string content_;
    Answer onYes_;
    Answer onNo_;
    std::string yesText_;
    std::string noText_;
    bool showCancel_;
    bool counted_ = false;

    static inline int openCount_ = 0;
};

} // namespace common::view::alert
