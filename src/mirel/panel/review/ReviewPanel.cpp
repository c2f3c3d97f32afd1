#include "mirel/panel/review/ReviewPanel.h"

#include "common/center/ParaCenter.h"
#include "tkit/utils/Paster.h"

#include <utility>

namespace mirel::panel::review {

using common::center::ParaCenter;
using runtime::core::make;

namespace {

constexpr const char* kLineBreak = "<br>";

} // namespace

ReviewPanel::ReviewPanel(DialogList lines)
    : his(std::move(lines))
{
}

std::string ReviewPanel::logHtml(const DialogList& lines)
{
    std::string html;
    for (const auto& line : lines) {
        const std::string name = "【" + ParaCenter::replaceVars(line.name) + "】" + kLineBreak;
        html += tkit::utils::Paster::font(name, nullptr, kNameSize);
        html += ParaCenter::replaceVars(line.text);
        html += kLineBreak;
        html += kLineBreak;
    }
    return html;
}

void ReviewPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<ReviewPanelUI>();
    } catch (...) {
        // A log that could not be built is never shown: it is destroyed whole, so that the resize
        // registry does not keep it.
        buffMode = false;
        dispose();
        throw;
    }
    addChild(ui);
    ui->text_text->setHtmlText(logHtml(his));
    // The skin bound the bar to the empty field; bound again, it takes the filled log's range.
    ui->slider_text->bindTextField(ui->text_text);
    ui->btn_close->onClick({this, &ReviewPanel::closeHandler});
}

void ReviewPanel::closeHandler() { showOut(); }

} // namespace mirel::panel::review
