/*
 * Turns the running task's wishes into a short random hint. onSkinComplete takes the task from the
 * TaskStartPanel instance and hands it to fill, which writes the text from tipText and hooks the
 * close button. tipText shuffles what candidates collects and takes names from the end.
 */
#include "mirel/panel/dress/TaskTipUI.h"

#include "mirel/panel/task/TaskStartPanel.h"
#include "runtime/tween/Tween.h"
#include "tkit/utils/Paster.h"
#include "tkit/utils/Random.h"

namespace mirel::panel::dress {

TaskTipUI::TaskTipUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

std::vector<std::string> TaskTipUI::candidates(const element::TaskVo& task)
{
    std::vector<std::string> names;
    for (const auto* kind :
        {&task.needColor(), &task.needStyle(), &task.needType(), &task.needWork(), &task.needElement()}) {
        for (const data::NamedValue& wanted : *kind) {
            names.push_back(wanted.name);
        }
    }
    for (const data::NamedValue& wanted : task.needValue()) {
        // Strictly above the floor: a weight of 0.5 is left out, 0.6 is named.
        if (wanted.value > kValueFloor) {
            names.push_back(wanted.name);
        }
    }
    return names;
}

std::string TaskTipUI::tipText(const element::TaskVo& task)
{
    const std::vector<std::string> shuffled = tkit::utils::Random::randomArr(candidates(task));
    std::string names;
    // Five candidates give indexes 4, 3 and 2; two give 1 and 0; none leaves the lead with a blank
    // after it. A name collected twice can also be drawn twice.
    for (std::size_t taken = 0; taken < kNamed && taken < shuffled.size(); ++taken) {
        names += shuffled[shuffled.size() - 1 - taken] + "  ";
    }
    names += " ";
    return std::string(kLead) +
        tkit::utils::Paster::font(names, std::string(kNameColor), static_cast<double>(kNameSize), true);
}

void TaskTipUI::fill(const element::TaskVo& task)
{
    text_text->setHtmlText(tipText(task));
    btn_close->onClick({this, &TaskTipUI::closeHandler});
}

void TaskTipUI::onSkinComplete()
{
    requireChild(text_text != nullptr, "text_text");
    requireChild(btn_close != nullptr, "btn_close");
    // Outside a task run the box keeps its skin's text and is never shown.
    if (const auto run = task::TaskStartPanel::getIns(); run && run->task) {
        fill(*run->task);
    }
}

void TaskTipUI::closeHandler(runtime::core::Event& /*event*/)
{
    // Only alpha changes and the visible flag stays as it was, so showing the box again also needs
    // its alpha raised.
    runtime::tween::Tween::to(self<TaskTipUI>(), kCloseSeconds, {{"alpha", 0}});
}

} // namespace mirel::panel::dress
