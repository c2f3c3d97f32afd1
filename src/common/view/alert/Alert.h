#pragma once
// The shortcuts for telling the player something: a one- or two-button dialog on the pop-up stack, or a
// floating message. Used through its static members only.

#include "common/view/alert/ScreenMessage.h"
#include "common/view/alert/YesNoPanel.h"
#include "common/view/alert/YesPanel.h"

#include <string>

namespace common::view::alert {

class Alert {
public:
    // Builds the dialog and pops it; the pop-up service must be started.
    static Ref<YesPanel> yes(const std::string& title, const std::string& content, Answer onYes = nullptr,
        const std::string& yesText = YesNoPanel::kYesText);
    static Ref<YesNoPanel> yesno(const std::string& title, const std::string& content, Answer onYes = nullptr,
        Answer onNo = nullptr, const std::string& yesText = YesNoPanel::kYesText,
        const std::string& noText = YesNoPanel::kNoText);
    // A floating message rising for `time` ms.
    static void showMsg(const std::string& content = "", int time = ScreenMessage::kDefaultTime);
};

} // namespace common::view::alert
