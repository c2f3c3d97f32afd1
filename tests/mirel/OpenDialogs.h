#pragma once
// The one-button dialogs a test sees open on the panel layer, as title and plain text, oldest first.

#include "common/system/AppLayer.h"
#include "common/view/alert/YesPanel.h"

#include <string>
#include <utility>
#include <vector>

namespace mirel_test {

using OpenDialog = std::pair<std::string, std::string>;

inline std::vector<OpenDialog> openDialogs()
{
    std::vector<OpenDialog> open;
    for (const auto& child : common::system::AppLayer::app()->LAYER_PANEL->children()) {
        if (auto dialog = std::dynamic_pointer_cast<common::view::alert::YesPanel>(child)) {
            open.emplace_back(dialog->ui->text_title->text(), dialog->ui->text_content->text());
        }
    }
    return open;
}

} // namespace mirel_test
