#include "reel/KodDialog.h"

#include "common/center/ParaCenter.h"
#include "reel/KodDialogUI.h"
#include "reel/KodReel.h"
#include "tkit/utils/Colorator.h"

namespace reel {

using common::center::ParaCenter;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;

namespace {

constexpr int kDefaultTextDelay = 30;
constexpr const char* kTextDelay = "kr.textDelay";
constexpr const char* kClickSkip = "kr.dialogClickSkip";

} // namespace

KodDialog::KodDialog(Ref<runtime::display::DisplayObject> skin)
    : givenSkin_(std::move(skin))
{
}

void KodDialog::constructed()
{
    QoSprite::constructed();
    ui = make<KodDialogUI>(std::exchange(givenSkin_, nullptr));
    addChild(ui);
    // The field's own format is what it gives text; it reads back only once the field holds some.
    ui->text_content->setText("1");
    textFormat = {tkit::utils::Colorator::cloneTextFormat(ui->text_content->getTextFormat(0, 1))};
    ui->text_content->setText("");
    if (!ParaCenter::hasValue(kTextDelay)) {
        ParaCenter::setValue(kTextDelay, Value(kDefaultTextDelay), false);
    }
    if (!ParaCenter::hasValue(kClickSkip)) {
        ParaCenter::setValue(kClickSkip, Value(0), false);
    }
    reset();
}

void KodDialog::runPara(const Value& para)
{
    const Value& name = para["charaName"];
    const std::string nameText = name.isNothing() ? std::string() : name.toString();
    if (nameText.empty()) {
        ui->ui_name->setVisible(false);
    } else {
        ui->ui_name->setVisible(true);
        ui->ui_name->text_name->setText(ParaCenter::replaceVars(nameText));
        if (para["nameSide"].isString() && para["nameSide"].toString() == "right") {
            ui->nameRight();
        } else {
            ui->nameLeft();
        }
    }
    const Value& text = para["text"];
    run(text.isNothing() ? std::string() : text.toString());
}

void KodDialog::run(const std::string& /*text*/)
{
    // The mark-up comes next; for now every text ends at once.
    KodReel::getIns()->history.push_back({ui->ui_name->text_name->text(), ui->text_content->text()});
    dispatchEvent(runtime::core::Event(std::string(runtime::core::Event::COMPLETE)));
}

void KodDialog::print(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    auto& field = *ui->text_content;
    const int begin = field.length();
    field.appendText(text);
    field.setTextFormat(textFormat.back(), begin, field.length());
}

void KodDialog::stop() {}

void KodDialog::skip() {}

void KodDialog::reset()
{
    ui->nameLeft();
    ui->ui_name->setVisible(false);
    ui->ui_name->text_name->setText("");
    ui->hideClick();
    ui->text_content->setText("");
    setVisible(false);
    setAlpha(0);
    textFormat.resize(1);
    textExps.clear();
    expFlag = 0;
}

void KodDialog::setVisible(bool visible)
{
    QoSprite::setVisible(visible);
    if (ui && ui->mc_charabg) {
        ui->mc_charabg->setVisible(visible);
    }
}

void KodDialog::setAlpha(double alpha)
{
    QoSprite::setAlpha(alpha);
    if (ui && ui->mc_charabg) {
        ui->mc_charabg->setAlpha(alpha);
    }
}

} // namespace reel
