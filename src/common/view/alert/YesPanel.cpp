/*
 * Fixes the general dialog to one button: no cancel callback, empty cancel text, showCancel false.
 */
#include "common/view/alert/YesPanel.h"

namespace common::view::alert {

YesPanel::YesPanel(std::string title, std::string content, Answer onYes, std::string yesText)
    : YesNoPanel(std::move(title), std::move(content), std::move(onYes), nullptr, std::move(yesText), "", false)
{
}

} // namespace common::view::alert
