/*
 * Runs the grading as a chain of callbacks: the end of the figure's slide starts the count, and
 * the end of the count shows the grade, credits the rewards and hooks the continue button. task
 * and poseMan must be set before preparePanel, as the steps use them unchecked. The results wait
 * in the panel's fields between scoring and crediting.
 */
#include "mirel/panel/grade/GradePanel.h"

#include "common/effect/effects/JumpToNumEffect.h"
#include "mirel/Game.h"
#include "mirel/data/CardAddType.h"
#include "runtime/tween/Tween.h"

#include <utility>
#include <vector>

namespace mirel::panel::grade {

using data::CardAddType;
using runtime::core::make;
using runtime::tween::Tween;

GradePanel::GradePanel(std::function<void()> onGraded)
    : onComplete(std::move(onGraded))
{
    buffMode = false;
}

void GradePanel::constructed()
{
    TGUPopPanel::constructed();
    ui = make<GradePanelUI>();
    addChild(ui);
}

void GradePanel::preparePanel()
{
    ui->mc_abc->stop();
    ui->mc_abc->setAlpha(0);
    ui->text_grade->setText("0");
    for (const auto& field : {ui->text_exp, ui->text_money, ui->text_ml}) {
        field->setText("");
    }
    poseMan->setAlpha(0);
    // The slide ends at x 0 of mc_pose wherever the figure stood before: one at 20 starts from
    // 120.
    poseMan->setX(poseMan->x() + kSlideFrom);
    ui->mc_pose->addChild(poseMan);
    // Layer blending composes the figure as one picture before alpha applies, so garments do not
    // show through each other during the fade.
    poseMan->setBlendMode(runtime::display::BlendMode::Layer);
    Tween::to(
        poseMan, kSlideSeconds, {{"alpha", 1}, {"x", 0}}, Tween::Options().onComplete({this, &GradePanel::startCount}));
    ui->btn_continue->setAlpha(0);
}

void GradePanel::startCount()
{
    // Scoring comes first because the effect needs the final point as its target.
    count();
    make<common::effect::effects::JumpToNumEffect>(kCountMs, point, 0)
        ->startEffect(ui->text_grade, {this, &GradePanel::countComplete});
}

GradeRules GradePanel::rules() const
{
    return {*task, Game::currentMaster()->weekWordType, GradeRules::Settings::fromSheets()};
}

std::int32_t GradePanel::getClothCount(const element::ClothVo& cloth) const { return rules().getClothCount(cloth); }

void GradePanel::count()
{
    std::vector<Ref<element::ClothVo>> worn;
    for (const auto& [layer, part] : poseMan->layers) {
        // The layer key is dropped, so a cloth shared by the parts of two layers is listed twice.
        worn.push_back(part->cloth);
    }
    const auto result = rules().count(worn, zuobi);
    point = result.point;
    getLevel = result.getLevel;
    ml = result.ml;
    exp = result.exp;
    money = result.money;
}

void GradePanel::countComplete()
{
    ui->mc_getLevel->gotoAndPlay(kBurstFrame);
    ui->mc_abc->gotoAndStop(getLevel);
    Tween::to(ui->mc_abc, kShowSeconds, {{"alpha", 1}});
    Tween::to(ui->btn_continue, kShowSeconds, {{"alpha", 1}});

    auto& record = *Game::currentMaster();
    const element::CardVo* card = record.curCard.get();
    // Each line carries both the amount credited and the text shown, so the two come from one
    // calculation. exp, money and ml themselves keep their values without the card.
    const auto expLine = GradeRules::withCard(exp, card, CardAddType::EXP);
    const auto moneyLine = GradeRules::withCard(money, card, CardAddType::MONEY);
    const auto mlLine = GradeRules::withCard(ml, card, CardAddType::ML);
    record.setExp(record.exp() + expLine.amount);
    record.addMoney1(moneyLine.amount);
    record.setMl(record.ml() + mlLine.amount);
    ui->text_exp->setText(expLine.text);
    ui->text_money->setText(moneyLine.text);
    ui->text_ml->setText(mlLine.text);

    // Lower grades are better. A grade past kLastPassing still earns the rewards credited above,
    // but leaves the task unfinished.
    if (getLevel <= GradeRules::kLastPassing) {
        Game::getIns()->finishTask(task);
    }
    // Hooked last, so a click on the button while it is still transparent cannot continue the run
    // before the rewards are in the record.
    ui->btn_continue->onClick({this, &GradePanel::continueHandler});
}

void GradePanel::continueHandler() { saveComplete(); }

void GradePanel::saveComplete()
{
    // Calling an empty std::function would throw, so a panel built without a continuation does
    // nothing here.
    if (onComplete) {
        onComplete();
    }
}

} // namespace mirel::panel::grade
