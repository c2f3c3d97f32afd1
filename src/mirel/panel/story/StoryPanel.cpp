/*
 * Lists the story tasks of the tab chosen in switch_task and starts the one the player picks.
 * switchSelect rebuilds the rows from StoryTasks for the current player; it runs on a tab change,
 * on ROLE_INFO_CHANGE and while the screen is built. A START_TASK event from the list reaches
 * startTaskHandler, which passes the task and this screen to a TaskStartPanel. The stage and the
 * global broadcast outlive the screen, so dispose takes its listeners off both.
 */
#include "mirel/panel/story/StoryPanel.h"

#include "common/driver/StageDriver.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/data/TaskRow.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/story/StoryTasks.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "mirel/view/GuideMovie.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "tkit/event/QoEvent.h"
#include "tkit/event/UIEvent.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

namespace mirel::panel::story {

using common::driver::StageDriver;
using runtime::core::make;
using runtime::core::Value;
using runtime::display::KeyboardEvent;
using tkit::utils::broadcast::GlobalBroadcast;

void StoryPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<StoryPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    ui->btn_close->onClick({this, &StoryPanel::closeHandler});
    ui->slider_task->bindDataList(ui->list_task);
    // These two strings come back from value() in switchSelect, where they pick the rows.
    ui->switch_task->setValues(Value(std::string(kMainTab)), Value(std::string(kSubTab)));
    ui->switch_task->addEventListener(tkit::event::UIEvent::CHANGE, {this, &StoryPanel::switchSelect});
    ui->switch_task->selectFlag(1);
    // Escape is heard only in trace mode, as it calls getTask for the whole main story.
    if (Game::traceMode()) {
        listenToKeys(true);
    }
    // A task run opens this screen before it raises the level, and tells of the raise after: the rows
    // follow every change of the player's values, so that the locks are those of the level she has.
    GlobalBroadcast::addEventListener(Game::ROLE_INFO_CHANGE, {this, &StoryPanel::update});
    update();
}

void StoryPanel::init()
{
    main::MainPanel::carryStatusBar(*this);
    guideCheck();
}

void StoryPanel::guideCheck()
{
    element::MasterVo& player = *Game::currentMaster();
    // The step moves on as soon as the movie is added, so a later init does not add a second one.
    if (player.guide == kGuideStep) {
        addChild(make<view::GuideMovie>(Value(kGuideStep)));
        player.guide = kGuideAfterStep;
    }
}

void StoryPanel::switchSelect()
{
    runtime::core::Array rows;
    for (const auto& task : StoryTasks::rows(*Game::currentMaster(), ui->switch_task->value().toString())) {
        rows.emplace_back(task);
    }
    ui->list_task->setDatas(Value(std::move(rows)));
    ui->list_task->addEventListener(START_TASK, {this, &StoryPanel::startTaskHandler});
}

void StoryPanel::update() { switchSelect(); }

void StoryPanel::startTaskHandler(runtime::core::Event& event)
{
    // An event of another type, or one whose data is no TaskVo, leaves task null and ends at the
    // check below.
    const auto* started = dynamic_cast<tkit::event::QoEvent*>(&event);
    const auto task = started ? started->data.as<element::TaskVo>() : nullptr;
    // One run at a time: a second click before the run has taken over starts nothing more.
    if (!task || task::TaskStartPanel::hasIns()) {
        return;
    }
    // The player's own TaskVo is preferred to the one from the row; the row's serves when the
    // lookup finds none.
    auto held = Game::currentMaster()->task(task->id);
    buffMode = false;
    auto run = make<task::TaskStartPanel>(held ? held : task, self<StoryPanel>());
    run->step1_prepareTask();
}

void StoryPanel::closeHandler()
{
    showOutAndRemove();
    company::CompanyPanel::getIns()->popIn();
}

void StoryPanel::escKeyHandler(KeyboardEvent& event)
{
    if (event.keyCode() != runtime::display::Keyboard::ESCAPE) {
        return;
    }
    // Walks the whole task table and takes the main-story rows, whatever tab is open; the list is
    // rebuilt afterwards to show the result.
    for (const auto& [id, row] : data::Table::tasks()) {
        if (row.type == data::TaskRow::kMainStory) {
            Game::getIns()->getTask(id);
        }
    }
    common::view::alert::Alert::showMsg(kCheatMessage);
    switchSelect();
}

void StoryPanel::listenToKeys(bool on)
{
    if (!StageDriver::stage) {
        return;
    }
    if (on) {
        StageDriver::stage->addEventListener(KeyboardEvent::KEY_UP, {this, &StoryPanel::escKeyHandler});
    } else {
        StageDriver::stage->removeEventListener(KeyboardEvent::KEY_UP, {this, &StoryPanel::escKeyHandler});
    }
}

void StoryPanel::dispose()
{
    // Called whether or not trace mode had added the key listener; without a stage it returns at
    // once.
    listenToKeys(false);
    GlobalBroadcast::removeEventListener(Game::ROLE_INFO_CHANGE, {this, &StoryPanel::update});
    // The bar was carried in by init and goes back before the base dispose, so that it is not torn
    // down with this screen.
    main::MainPanel::returnStatusBar(*this);
    TGUPopPanel::dispose();
}

} // namespace mirel::panel::story
