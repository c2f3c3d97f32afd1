#pragma once
// The one-button dialog: a dialog on the one-button skin with no cancel.

#include "common/view/alert/YesNoPanel.h"

namespace common::view::alert {

class YesPanel : public YesNoPanel {
public:
    explicit YesPanel(
        std::string title = "", std::string content = "", Answer onYes = nullptr, std::string yesText = kYesText);
};

} // namespace common::view::alert
