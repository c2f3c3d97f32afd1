#include "mirel/panel/dress/DressPanel.h"

#include "common/center/PopCenter.h"
#include "common/center/SoundCenter.h"
#include "common/driver/StageDriver.h"
#include "common/view/FF.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/dress/DressPanelUI.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/review/ReviewPanel.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "mirel/view/GuideMovie.h"
#include "reel/KodReel.h"
#include "runtime/core/Convert.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/tween/Tween.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Filter.h"
#include "tkit/utils/core/Singleton.h"

#include <set>

namespace mirel::panel::dress {

using common::center::PopCenter;
using common::driver::StageDriver;
using common::view::alert::Alert;
using event::DressEvent;
using runtime::core::make;
using runtime::tween::Ease;
using runtime::tween::Tween;
using tkit::event::MobiEvent;
using tkit::utils::core::Singleton;

namespace {

// The figure fades in when it first stands, and again after a reset.
constexpr double kFigureFadeSeconds = 0.3;
constexpr double kResetFadeSeconds = 0.5;
constexpr double kTipFadeSeconds = 0.5;
// A card found in the dress layout waits for the slide back.
constexpr double kCardDelaySeconds = 1;
// The card clip stands in the middle of the stage.
constexpr double kCardMovieX = 400;
constexpr double kCardMovieY = 300;
constexpr double kCardFadeSeconds = 0.5;
constexpr std::uint32_t kCardGlowColor = 0xFFFFFF;
constexpr double kCardGlowAlpha = 1;
constexpr double kCardGlowBlur = 30;
constexpr double kCardGlowStrength = 3;

element::MasterVo& record() { return *Game::currentMaster(); }

std::int32_t garmentOf(runtime::core::Event& event) { return static_cast<tkit::event::QoEvent&>(event).data.toInt(); }

} // namespace

Ref<DressPanel> DressPanel::getIns() { return Singleton::getInstanceOrCreate<DressPanel>(); }

DressPanel::DressPanel() { buffMode = false; }

void DressPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<DressPanelUI>();
    } catch (...) {
        // A room that could not be built is never shown: destroyed whole, the resize registry keeps nothing.
        dispose();
        throw;
    }
    addChild(ui);
    common::center::SoundCenter::getInstance()->bgmPlay(kMusic);
}

std::int32_t DressPanel::hintCost(double money, double tipCost)
{
    const std::int32_t cost = runtime::core::convert::toInt32(money * tipCost);
    return cost <= kMinHintCost ? kMinHintCost : cost;
}

Ref<element::CardVo> DressPanel::completedCard(const view::PoseMan& figure, const runtime::core::Value& ownedCards)
{
    std::set<std::int32_t> worn;
    for (const auto& [layer, part] : figure.layers) {
        worn.insert(part->cloth->id);
    }
    for (const auto& [id, card] : data::Table::cards()) {
        if (ownedCards.has(std::to_string(id))) {
            continue;
        }
        const bool complete = std::all_of(
            card.clothes.begin(), card.clothes.end(), [&worn](std::int32_t cloth) { return worn.contains(cloth); });
        if (complete) {
            return make<element::CardVo>(id);
        }
    }
    return nullptr;
}

void DressPanel::buildView()
{
    ui->btn_reset->onClick({this, &DressPanel::resetHandler});
    ui->btn_yes->onClick({this, &DressPanel::yesHandler});
    ui->btn_drop->onClick({this, &DressPanel::dropHandler});
    ui->ui_box->buildDress();

    if (poseMan) {
        poseMan->dispose();
    }
    poseMan = make<view::PoseMan>();
    poseMan->setAlpha(0);
    poseMan->addEventListener(runtime::core::Event::COMPLETE, {this, &DressPanel::figureReady});
    ui->ui_box->setFigure(poseMan);
    ui->addEventListener(DressEvent::DRESS_ON, {this, &DressPanel::dressOnHandler});
    ui->addEventListener(DressEvent::DRESS_OFF, {this, &DressPanel::dressOffHandler});

    const bool task = mode == kTask;
    ui->btn_close->setVisible(!task);
    ui->btn_yes->setVisible(task);
    ui->btn_drop->setVisible(task);
    if (task) {
        ui->btn_yes->setTip(kYesTip);
        ui->btn_review->setTip(kReviewTip);
        ui->btn_tip->setTip(kHintTip);
        ui->btn_review->onClick({this, &DressPanel::reviewHandler});
        ui->btn_tip->onClick({this, &DressPanel::tipHandler});
        if (Game::traceMode() && !hearsEscape_) {
            StageDriver::stage->addEventListener(
                runtime::display::KeyboardEvent::KEY_UP, {this, &DressPanel::escapeHandler});
            hearsEscape_ = true;
        }
    } else {
        ui->btn_close->onClick({this, &DressPanel::closeHandler});
        ui->btn_review->setVisible(false);
        ui->btn_tip->setVisible(false);
        poseMan->addEventListener(DressEvent::POSER_CHANGE, {this, &DressPanel::cardCheck});
    }

    element::MasterVo& master = record();
    if (master.flag == 0) {
        // The first task cannot be abandoned.
        ui->btn_drop->setMouseEnabled(false);
        tkit::utils::Filter::discoloration(*ui->btn_drop);
    }
    if (master.guide == kGuideFirst) {
        addChild(make<view::GuideMovie>(kGuideFirst));
        master.guide = kGuideFirst + 1;
    } else if (master.guide == kGuideConfirmOff) {
        // The clip of this step teaches the wardrobe; the outfit is not confirmed in this visit.
        ui->btn_yes->setEnabled(false);
        addChild(make<view::GuideMovie>(kGuideConfirmOff));
        master.guide = kGuideConfirmOff + 1;
    }

    const data::GameSettings& settings = data::Table::settings2();
    poseMan->buildBase(settings.empty_dress.get());
    poseMan->dressOn(master.flag == 0 ? settings.special_default_dress.get() : settings.default_dress.get());
}

void DressPanel::figureReady(runtime::core::Event& /*event*/)
{
    poseMan->removeEventListener(runtime::core::Event::COMPLETE, {this, &DressPanel::figureReady});
    ui->mc_chara->addChild(poseMan);
    Tween::to(poseMan, kFigureFadeSeconds, {{"alpha", 1}});
}

void DressPanel::dressOnHandler(runtime::core::Event& event) { poseMan->dressOn({garmentOf(event)}, true); }

void DressPanel::dressOffHandler(runtime::core::Event& event) { poseMan->dressOff(garmentOf(event)); }

void DressPanel::resetHandler()
{
    poseMan->setAlpha(0);
    poseMan->resetDress();
    Tween::to(poseMan, kResetFadeSeconds, {{"alpha", 1}});
}

void DressPanel::yesHandler()
{
    for (const auto& [layer, part] : poseMan->layers) {
        const data::LayerRow* row = data::Table::layer(layer);
        if (row != nullptr && row->keepEmpty == 1) {
            Alert::yes(kNotice, kNaked);
            return;
        }
    }
    Alert::yesno(kNotice, kConfirm, {this, &DressPanel::sendOver});
}

void DressPanel::sendOver() { dispatchEvent(DressEvent(OVER_DRESS)); }

void DressPanel::dropHandler() { Alert::yesno(kNotice, kAbandon, {this, &DressPanel::sendDrop}); }

void DressPanel::sendDrop() { dispatchEvent(DressEvent(DROP_DRESS)); }

void DressPanel::escapeHandler(runtime::display::KeyboardEvent& event)
{
    if (event.keyCode() != runtime::display::Keyboard::ESCAPE || mode != kTask) {
        return;
    }
    zuobi = true;
    sendOver();
}

void DressPanel::closeHandler()
{
    showOutAndRemove();
    PopCenter::POP(main::MainPanel::getIns());
}

void DressPanel::reviewHandler()
{
    const auto& script = reel::KodReel::getIns()->script;
    PopCenter::POP(make<review::ReviewPanel>(script ? script->getDialogList() : review::ReviewPanel::DialogList{}));
}

std::int32_t DressPanel::currentHintCost() const
{
    const auto run = task::TaskStartPanel::getIns();
    if (!run || !run->task) {
        return 0;
    }
    return hintCost(run->task->get_money(), data::Table::settings2().tip_cost.get());
}

void DressPanel::tipHandler()
{
    if (tipon) {
        ui->ui_tip->setVisible(true);
        Tween::to(ui->ui_tip, kTipFadeSeconds, {{"alpha", 1}});
        return;
    }
    if (!task::TaskStartPanel::hasIns()) {
        return;
    }
    const std::string cost = std::to_string(currentHintCost());
    Alert::yesno(kHintTitle, kHintLead + Game::color_money(cost) + kHintTail, {this, &DressPanel::buyTip});
}

void DressPanel::buyTip()
{
    if (!task::TaskStartPanel::hasIns()) {
        return;
    }
    const std::int32_t cost = currentHintCost();
    element::MasterVo& master = record();
    if (master.money1() < cost) {
        Alert::showMsg(kNoCoins);
        return;
    }
    common::center::SoundCenter::getInstance()->play(kCashSound);
    master.setMoney1(master.money1() - cost);
    tipon = true;
    showTip();
}

void DressPanel::showTip()
{
    ui->ui_tip->setVisible(true);
    ui->ui_tip->setAlpha(0);
    Tween::to(ui->ui_tip, kTipFadeSeconds, {{"alpha", 1}});
}

void DressPanel::cardCheck()
{
    if (cardRunning_ || !poseMan) {
        return;
    }
    getCard = completedCard(*poseMan, record().cards);
    if (!getCard) {
        return;
    }
    cardRunning_ = true;
    ui->setMouseChildren(false);
    if (ui->status == DressPanelUI::kShow) {
        startCardMovie();
        return;
    }
    ui->showMode();
    Tween::delayedCall(kCardDelaySeconds, {this, &DressPanel::startCardMovie});
}

void DressPanel::startCardMovie()
{
    getCardMc = common::view::FF::getMC(kCardMovie);
    if (!getCardMc) {
        // Without its clip the card still comes: straight to its picture.
        revealCard();
        return;
    }
    getCardMc->setPosition(kCardMovieX, kCardMovieY);
    getCardMc->gotoAndStop(1);
    addChild(getCardMc);
    if (auto holder = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(
            getCardMc->getChildByName(kCardMovieHolder))) {
        holder->addChild(poseMan);
    }
    getCardMc->addEventListener(MobiEvent::CLICK(), {this, &DressPanel::playCardMovie});
    getCardMc->addEventListener(runtime::core::Event::COMPLETE, {this, &DressPanel::cardMovieComplete});
}

void DressPanel::playCardMovie()
{
    getCardMc->removeEventListener(MobiEvent::CLICK(), {this, &DressPanel::playCardMovie});
    getCardMc->play();
}

void DressPanel::cardMovieComplete(runtime::core::Event& event)
{
    event.stopPropagation();
    if (getCardMc) {
        getCardMc->stop();
        getCardMc->removeEventListener(runtime::core::Event::COMPLETE, {this, &DressPanel::cardMovieComplete});
        ui->mc_chara->addChild(poseMan);
        removeChild(*getCardMc);
        getCardMc = nullptr;
    }
    revealCard();
}

void DressPanel::revealCard()
{
    cardImg_ = make<tkit::display::NetBitImg>("", 0, 0, true, true);
    cardImg_->addEventListener(runtime::core::Event::COMPLETE, {this, &DressPanel::cardImgLoaded});
    cardImg_->load(getCard->src());
}

void DressPanel::cardImgLoaded()
{
    cardImg_->removeEventListener(runtime::core::Event::COMPLETE, {this, &DressPanel::cardImgLoaded});
    cardImg_->setPosition(
        (StageDriver::stageWidth() - cardImg_->width()) / 2, (StageDriver::stageHeight() - cardImg_->height()) / 2);
    cardImg_->setAlpha(0);
    cardImg_->setFilters({make<runtime::display::GlowFilter>(
        kCardGlowColor, kCardGlowAlpha, kCardGlowBlur, kCardGlowBlur, kCardGlowStrength)});
    addChild(cardImg_);
    Tween::to(cardImg_, kCardFadeSeconds, {{"alpha", 1}});
    StageDriver::stage->addEventListener(MobiEvent::CLICK(), {this, &DressPanel::cardImgClicked});
}

void DressPanel::cardImgClicked()
{
    StageDriver::stage->removeEventListener(MobiEvent::CLICK(), {this, &DressPanel::cardImgClicked});
    ui->setMouseChildren(true);
    Tween::to(cardImg_, kCardFadeSeconds, {{"alpha", 0}, {"y", -cardImg_->height()}},
        Tween::Options().ease(Ease::backIn).onComplete({this, &DressPanel::cardImgGone}));
}

void DressPanel::cardImgGone()
{
    cardImg_->dispose();
    cardImg_ = nullptr;
    Game::getIns()->getCard(getCard->id);
    cardRunning_ = false;
    Alert::yes(
        kCardTitle, kCardLead + Game::color_money(getCard->name()) + kCardTail, {this, &DressPanel::saveAfterCard});
}

void DressPanel::saveAfterCard() { net::NetCenter::getIns()->save(); }

void DressPanel::dispose()
{
    TGUPopPanel::dispose();
    if (hearsEscape_ && StageDriver::stage) {
        StageDriver::stage->removeEventListener(
            runtime::display::KeyboardEvent::KEY_UP, {this, &DressPanel::escapeHandler});
        hearsEscape_ = false;
    }
}

} // namespace mirel::panel::dress
