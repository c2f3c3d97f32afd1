#include "mirel/panel/review/ReviewPanel.h"

#include "common/center/ParaCenter.h"
#include "mirel/panel/review/ReviewItem.h"

#include <utility>

namespace mirel::panel::review {

using common::center::ParaCenter;
using runtime::core::make;
using runtime::core::Value;

namespace {

// The row class the list makes by name.
constexpr const char* kItemClass = "net.tesmo.mirel.panel.review.ReviewItem";

} // namespace

ReviewPanel::ReviewPanel(DialogList lines)
    : his(std::move(lines))
{
    // Nothing of a closed log is shown again, and a list left waiting for its next showing would keep
    // its frame registration, so closing disposes it.
    buffMode = false;
}

Value ReviewPanel::logRows(const DialogList& lines)
{
    Value rows = Value::array();
    for (const auto& line : lines) {
        const std::string name = ParaCenter::replaceVars(line.name);
        std::string text = ParaCenter::replaceVars(line.text);
        if (text.empty()) {
            continue;
        }
        Value row = Value::object();
        row["name"] = name.empty() ? std::string() : "【" + name + "】";
        row["text"] = std::move(text);
        rows.asArray().push_back(std::move(row));
    }
    return rows;
}

void ReviewPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<ReviewPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    ui->list_log->setList(kItemClass, kPageSize, false, ReviewItem::kRowSpace);
    ui->slider_text->bindSliderList(ui->list_log);
    ui->list_log->setDatas(logRows(his));
    ui->list_log->addEventListener(runtime::display::MouseEvent::MOUSE_WHEEL, {this, &ReviewPanel::wheelHandler});
    ui->btn_close->onClick({this, &ReviewPanel::closeHandler});
}

void ReviewPanel::closeHandler() { showOut(); }

void ReviewPanel::wheelHandler(runtime::display::MouseEvent& event)
{
    auto& list = *ui->list_log;
    list.setProcess_value(list.process_value() - event.delta() * ReviewItem::kRowSpace);
    ui->slider_text->setValue(list.process_value());
}

} // namespace mirel::panel::review
