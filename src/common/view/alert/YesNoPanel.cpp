#include "common/view/alert/YesNoPanel.h"

#include "common/SysSetting.h"
#include "common/utils/StageLocator.h"
#include "common/view/LibrarySkin.h"
#include "runtime/display/MouseEvent.h"

namespace common::view::alert {

using runtime::display::MouseEvent;

YesNoPanel::YesNoPanel(std::string title, std::string content, Answer onYes, Answer onNo, std::string yesText,
    std::string noText, bool showCancel)
    : title_(std::move(title))
    , content_(std::move(content))
    , onYes_(std::move(onYes))
    , onNo_(std::move(onNo))
    , yesText_(std::move(yesText))
    , noText_(std::move(noText))
    , showCancel_(showCancel)
{
}

void YesNoPanel::constructed()
{
    // The base centring puts the still empty panel's origin at the stage centre.
    AlphaPopPanel::constructed();
    const std::string& symbol = showCancel_ ? SysSetting::baseYesNoPanel : SysSetting::baseYesPanel;
    try {
        ui = runtime::core::make<YesNoPanelUI>(LibrarySkin::create(symbol, "YesNoPanel"));
    } catch (...) {
        // The resize registry would keep the dialog that could not be built for good.
        dispose();
        throw;
    }
    if (ui->text_title) {
        ui->text_title->setText(title_);
    }
    if (ui->text_content) {
        ui->text_content->setHtmlText(content_);
    }
    const double shift = kCascade * openCount_;
    const auto corner = common::utils::StageLocator::boundsCorner(*ui);
    ui->setX(ui->x() - (corner.x + ui->width() / 2 + shift));
    ui->setY(ui->y() - (corner.y + kRaise * ui->height() + shift));
    addChild(ui);
    ui->btn_yes->addEventListener(MouseEvent::CLICK, {this, &YesNoPanel::yesHandler});
    ui->btn_yes->setText(yesText_);
    if (showCancel_ && ui->btn_no) {
        ui->btn_no->addEventListener(MouseEvent::CLICK, {this, &YesNoPanel::noHandler});
        ui->btn_no->setText(noText_);
    }
    ++openCount_;
    counted_ = true;
}

void YesNoPanel::hideButton()
{
    ui->btn_yes->setVisible(false);
    if (ui->btn_no) {
        ui->btn_no->setVisible(false);
    }
}

void YesNoPanel::showButton()
{
    ui->btn_yes->setVisible(true);
    if (ui->btn_no) {
        ui->btn_no->setVisible(true);
    }
}

void YesNoPanel::dispose()
{
    onYes_ = nullptr;
    onNo_ = nullptr;
    // A second dispose leaves the count alone.
    if (counted_) {
        counted_ = false;
        --openCount_;
    }
    AlphaPopPanel::dispose();
}

void YesNoPanel::yesHandler(runtime::core::Event& event) { answer(event, onYes_); }

void YesNoPanel::noHandler(runtime::core::Event& event) { answer(event, onNo_); }

void YesNoPanel::answer(runtime::core::Event& event, Answer& callback)
{
    event.stopImmediatePropagation();
    // The dialog may be disposed from its own callback.
    const Ref<Object> keep = self();
    if (callback) {
        Answer call = callback;
        call();
    }
    // A callback that disposed the dialog has already taken it away.
    if (counted_) {
        showOut();
    }
}

} // namespace common::view::alert
