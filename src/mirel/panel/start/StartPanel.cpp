/*
 * Runs the title screen and the chain of callbacks that begins with the start button. startHandler
 * sets the clock or logs in, loadRecord asks NetCenter for the record, recordLoaded dresses a
 * figure in the base garments, and figureReady branches: flag 0 goes through the name input and
 * nameGiven into the first task, any other flag to MainPanel. Meanwhile starting_ blocks a second
 * start and the credits, loaded_ tells whether a record came, and watchingLoad_ whether the load
 * listeners are on the stage. A failed login or load clears starting_, so the player can try
 * again.
 */
#include "mirel/panel/start/StartPanel.h"

#include "common/center/PopCenter.h"
#include "common/center/SoundCenter.h"
#include "common/driver/ClockDriver.h"
#include "common/driver/StageDriver.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/start/CharaNamePanel.h"
#include "mirel/panel/start/OPPanel.h"
#include "mirel/panel/start/StaffPanel.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "mirel/view/PoseMan.h"
#include "portal/PortalEvent.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Convert.h"
#include "runtime/tween/Tween.h"
#include "tgu/TGUWaitingPanel.h"
#include "tgu/ViewCenter.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Caller.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <cmath>
#include <memory>

namespace mirel::panel::start {

using common::center::PopCenter;
using common::center::SoundCenter;
using common::driver::StageDriver;
using mirel::net::NetCenter;
using portal::PortalEvent;
using runtime::core::Event;
using runtime::core::make;
using runtime::core::Value;
using runtime::tween::Tween;
using tkit::utils::Caller;
using tkit::utils::Saver;

namespace {

constexpr const char* kBackdrop = "bg";

// The portal's answers that end a load, with a record or without one.
constexpr std::string_view kLoadAnswers[] = {
    PortalEvent::GET_USER_DATA, PortalEvent::SAVE_BACK_INDEX, PortalEvent::NET_GET_ERROR, PortalEvent::GET_DATA_EXCEP};

} // namespace

StartPanel::StartPanel() { buffMode = false; }

void StartPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<StartPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    freemovie = make<tfx::utils::freemovie::FreeMovie>(kDecorations);
    // The decorations lie above the buttons, so they must not take the pointer, or clicks would
    // not reach ui.
    freemovie->setMouseEnabled(false);
    freemovie->setMouseChildren(false);
    addChild(freemovie);
    freemovie->start();
    ui->btn_start->onClick({this, &StartPanel::startHandler});
    ui->btn_staff->onClick({this, &StartPanel::staffHandler});
    ui->btn_movie->onClick({this, &StartPanel::movieHandler});
    SoundCenter::getInstance()->bgmPlay(kMusic);
    // Anything but a stored true counts as a first run. The buttons stay dead for the 100 ms until
    // movieHandler turns them on again.
    if (Saver::getAuto(kPlayedKey) != Value(true)) {
        ui->setMouseEnabled(false);
        ui->setMouseChildren(false);
        Caller::delayCall({this, &StartPanel::movieHandler}, kFirstMovieDelay);
    }
}

void StartPanel::showOut()
{
    SoundCenter::getInstance()->bgmStop();
    TGUPopPanel::showOut();
}

void StartPanel::dispose()
{
    // A delayed movie must not fire on a disposed screen, and the load listeners sit on the stage,
    // which outlives it.
    Caller::stopCall({this, &StartPanel::movieHandler});
    stopWatchingLoad();
    if (figure_ != nullptr) {
        figure_->dispose();
        figure_ = nullptr;
    }
    TGUPopPanel::dispose();
}

void StartPanel::movieHandler()
{
    // Serves both the delayed call and the movie button. It enables the buttons that a first run
    // had switched off, then hides the decorations and pauses the music until
    // OPPanel::closeHandler brings them back.
    Caller::stopCall({this, &StartPanel::movieHandler});
    ui->setMouseEnabled(true);
    ui->setMouseChildren(true);
    freemovie->setVisible(false);
    SoundCenter::getInstance()->bgmPause();
    PopCenter::POP(make<OPPanel>());
}

void StartPanel::staffHandler()
{
    if (starting_) {
        return;
    }
    showOut();
    PopCenter::POP(make<StaffPanel>());
}

void StartPanel::startHandler()
{
    if (starting_) {
        return;
    }
    starting_ = true;
    // Cleared for each new attempt, since loadRecord reads it right after its call to see whether
    // the record has already come.
    loaded_ = false;
    const auto net = NetCenter::getIns();
    // With an account already present, the clock and login steps are skipped.
    if (!net->account.isNothing()) {
        loadRecord();
        return;
    }
    const auto& settings = data::Table::settings2();
    if (settings.save_mode.get() == NetCenter::LOCAL) {
        tkit::utils::broadcast::GlobalBroadcast::addEventListener(
            tkit::event::QoEvent::TIME_CHEAT, {net.get(), &NetCenter::cheatHandler});
        // The clock is set before the record is loaded: from the portal's answer in NET mode,
        // otherwise from the device's wall clock in whole seconds, where 12.9 becomes 12.
        if (settings.api_mode.get() == NetCenter::NET) {
            StageDriver::stage->addEventListener(PortalEvent::SERVER_TIME, {this, &StartPanel::serverTimeHandler});
            NetCenter::serviceHold()->askServerTime();
        } else {
            common::driver::ClockDriver::getInstance()->setTimestamp(
                runtime::core::convert::toInt32(std::floor(runtime::core::Clock::wallSeconds())));
            loadRecord();
        }
        return;
    }
    // The panel may be gone when the login answers, so it is held weakly; a failed login frees the
    // start button again.
    const std::weak_ptr<StartPanel> weak = self<StartPanel>();
    net->login([weak](bool success) {
        const auto panel = weak.lock();
        if (panel == nullptr) {
            return;
        }
        if (success) {
            panel->loadRecord();
        } else {
            panel->starting_ = false;
        }
    });
}

void StartPanel::serverTimeHandler(Event& event)
{
    // Only the first answer: a later server time only moves the clock, through NetCenter's own listener.
    StageDriver::stage->removeEventListener(PortalEvent::SERVER_TIME, {this, &StartPanel::serverTimeHandler});
    // NetCenter takes the time first, so that the load runs with the clock already set.
    NetCenter::getIns()->serverTimeHandler(event);
    loadRecord();
}

void StartPanel::loadRecord()
{
    const auto net = NetCenter::getIns();
    const std::weak_ptr<StartPanel> weak = self<StartPanel>();
    net->load([weak] {
        if (const auto panel = weak.lock()) {
            panel->recordLoaded();
        }
    });
    // recordLoaded may already have run inside load, and the screen may even have handed over by
    // now, so no listeners are added.
    if (loaded_) {
        return;
    }
    if (net->saveMode == NetCenter::LOCAL) {
        // A local load answers inside the call: without a record now, it found one it could not read.
        starting_ = false;
        return;
    }
    // NetCenter listens first, so these run after it has taken the answer.
    watchingLoad_ = true;
    for (const std::string_view type : kLoadAnswers) {
        StageDriver::stage->addEventListener(type, {this, &StartPanel::loadAnswered});
    }
}

void StartPanel::loadAnswered()
{
    stopWatchingLoad();
    // recordLoaded may have run for this same answer, as NetCenter is served first; only when it
    // has not is the start over.
    if (!loaded_) {
        starting_ = false;
    }
}

void StartPanel::stopWatchingLoad()
{
    // Reached from dispose, from an answer and from recordLoaded; the flag makes a repeated call
    // do nothing.
    if (!std::exchange(watchingLoad_, false)) {
        return;
    }
    for (const std::string_view type : kLoadAnswers) {
        StageDriver::stage->removeEventListener(type, {this, &StartPanel::loadAnswered});
    }
}

void StartPanel::recordLoaded()
{
    loaded_ = true;
    stopWatchingLoad();
    PopCenter::POP(tgu::TGUWaitingPanel::getIns()->setPanel(kPreparing, "", false));
    const auto views = tgu::ViewCenter::getIns();
    // Index 0 puts the backdrop behind the buttons and the decorations; once it is a child here,
    // the view centre gives up its entry.
    if (const auto backdrop = views->getView(kBackdrop)) {
        addChildAt(backdrop, 0);
        views->removeView(kBackdrop);
    }
    const auto& baseIds = data::Table::settings2().empty_dress.get();
    if (baseIds.empty()) {
        // An empty list puts nothing on, so no placement would report.
        figureReady();
        return;
    }
    figure_ = make<view::PoseMan>();
    // The figure is transparent and is not added to the screen; it lives just until figureReady
    // disposes it.
    figure_->setAlpha(0);
    figure_->buildBase(baseIds);
    // The listener goes on before dressOn, so that a completion raised inside that call is not
    // missed.
    figure_->addEventListener(Event::COMPLETE, {this, &StartPanel::figureReady});
    figure_->dressOn(baseIds);
}

void StartPanel::figureReady()
{
    // Null when the list of base garments was empty and no figure was built.
    if (figure_ != nullptr) {
        figure_->removeEventListener(Event::COMPLETE, {this, &StartPanel::figureReady});
        figure_->dispose();
        figure_ = nullptr;
    }
    tgu::TGUWaitingPanel::getIns()->showOut();
    const auto& master = Game::currentMaster();
    // The title screen stays while the name is typed, and starting_ stays set, so its start and
    // credits buttons do nothing.
    if (master->flag == 0) {
        const auto names = make<CharaNamePanel>();
        const std::weak_ptr<StartPanel> weak = self<StartPanel>();
        names->onComplete = [weak] {
            if (const auto panel = weak.lock()) {
                panel->nameGiven();
            }
        };
        PopCenter::POP(names);
        return;
    }
    master->insertName();
    fadeDecorations();
    // Kept through the hand-over: leaving forgets the registration.
    const Ref<StartPanel> keep = self<StartPanel>();
    showOutAndRemove();
    PopCenter::POP(main::MainPanel::getIns());
    // Started after the leave, because this screen's showOut stops the background music.
    SoundCenter::getInstance()->bgmPlay(kHubMusic);
}

void StartPanel::nameGiven()
{
    const auto& master = Game::currentMaster();
    master->insertName();
    const std::int32_t firstTask = data::Table::settings2().start_task.get();
    // The id goes to getTask before master->task looks it up for the run below.
    Game::getIns()->getTask(firstTask);
    const auto run = make<task::TaskStartPanel>(master->task(firstTask), self<StartPanel>());
    run->step1_prepareTask();
    fadeDecorations();
}

void StartPanel::fadeDecorations()
{
    // The decorations are disposed by the callback, after the fade, and not here, so that they
    // stay on screen while alpha runs down to 0.
    Tween::to(
        freemovie, kDecorationFade, {{"alpha", 0}}, Tween::Options().onComplete({this, &StartPanel::decorationsFaded}));
}

void StartPanel::decorationsFaded() { freemovie->dispose(); }

} // namespace mirel::panel::start
