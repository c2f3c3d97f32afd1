/*
 * Builds each dialog completely before handing it to the pop-up stack, and returns it so that the
 * caller can still adjust or close it.
 */
#include "common/view/alert/Alert.h"

#include "common/center/PopCenter.h"
#include "common/center/ScreenCenter.h"

namespace common::view::alert {

using runtime::core::make;

Ref<YesPanel> Alert::yes(const std::string& title, const std::string& content, Answer onYes, const std::string& yesText)
{
    // A missing skin throws while the panel is being made, so nothing has been popped by then.
    auto panel = make<YesPanel>(title, content, std::move(onYes), yesText);
    center::PopCenter::POP(panel);
    return panel;
}

Ref<YesNoPanel> Alert::yesno(const std::string& title, const std::string& content, Answer onYes, Answer onNo,
    const std::string& yesText, const std::string& noText)
{
    auto panel = make<YesNoPanel>(title, content, std::move(onYes), std::move(onNo), yesText, noText);
    center::PopCenter::POP(panel);
    return panel;
}

void Alert::showMsg(const std::string& content, int time) { center::ScreenCenter::showMsg(content, time); }

} // namespace common::view::alert
