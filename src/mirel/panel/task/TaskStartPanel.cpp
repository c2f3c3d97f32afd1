#include "mirel/panel/task/TaskStartPanel.h"

#include "common/center/SoundCenter.h"
#include "common/driver/StageDriver.h"
#include "mirel/Game.h"
#include "reel/KodReel.h"
#include "reel/KodResCenter.h"
#include "runtime/core/Log.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/tween/Tween.h"
#include "tgu/TGUWaitingPanel.h"
#include "tkit/utils/Caller.h"
#include "tkit/utils/core/Singleton.h"

namespace mirel::panel::task {

using common::driver::StageDriver;
using reel::KodReel;
using runtime::core::Event;
using runtime::core::make;
using runtime::display::BlendMode;
using runtime::display::Keyboard;
using runtime::display::KeyboardEvent;
using runtime::tween::Tween;
using tkit::utils::core::Singleton;

TaskStartPanel::TaskStartPanel(Ref<element::TaskVo> runTask, Ref<tgu::TGUPopPanel> opener)
    : task(std::move(runTask))
    , panel(std::move(opener))
{
    buffMode = false;
}

Ref<TaskStartPanel> TaskStartPanel::getIns()
{
    return std::dynamic_pointer_cast<TaskStartPanel>(Singleton::entry(typeid(TaskStartPanel)));
}

bool TaskStartPanel::hasIns() { return getIns() != nullptr; }

void TaskStartPanel::constructed()
{
    // The run answers getIns from its construction on, whatever the panel's own set-up does.
    Singleton::mappingIns<TaskStartPanel>(self());
    TGUPopPanel::constructed();
    ui = make<TaskStartPanelUI>();
    ui->btn_skip->onClick({this, &TaskStartPanel::skipHandler});
}

std::string TaskStartPanel::progressText(int filesLoaded, int filesTotal)
{
    return std::string(kLoading) + "(" + std::to_string(filesLoaded + 1) + "/" + std::to_string(filesTotal) + ")";
}

std::string TaskStartPanel::awardText(const std::string& clothName) { return kAwardLead + clothName + kAwardEnd; }

void TaskStartPanel::popWaiting()
{
    auto waiting = tgu::TGUWaitingPanel::getIns()->setPanel(kLoading, "", true);
    waiting->popIn();
}

void TaskStartPanel::step1_prepareTask()
{
    popWaiting();
    runtime::core::Log::debug("{}{} {} {}", kPrepareTrace, task->id, task->name(), task->story());
    KodReel::getIns()->prepareScript(
        task->story(), {this, &TaskStartPanel::step1_complete}, {this, &TaskStartPanel::step1_progress});
}

void TaskStartPanel::step1_progress()
{
    const auto& loader = reel::KodResCenter::makeIns()->curLoader;
    if (!loader) {
        return;
    }
    auto waiting = tgu::TGUWaitingPanel::getIns();
    waiting->ui->text_text->setText(progressText(loader->filesLoaded(), loader->filesTotal()));
    waiting->ui->bar_bar->setValue(loader->bytesLoaded(), loader->bytesTotal(), 0, true);
}

void TaskStartPanel::step1_complete()
{
    tgu::TGUWaitingPanel::getIns()->showOut();
    if (panel) {
        panel->showOut();
    }
    common::center::SoundCenter::getInstance()->bgmStop();
    popIn();
    tkit::utils::Caller::delayCall({this, &TaskStartPanel::step2_startStory}, static_cast<int>(kStoryDelayMs));
}

void TaskStartPanel::step2_startStory()
{
    playStory(task->story(), Game::traceMode(), &TaskStartPanel::step2_complete);
    auto& record = *Game::currentMaster();
    if (record.guide == kGuideAtStory) {
        record.guide = kGuideAfterStory;
    }
}

void TaskStartPanel::playStory(
    const std::string& name, bool escapeSkips, void (TaskStartPanel::*onEnd)(runtime::core::Event&))
{
    auto reel = KodReel::getIns();
    addChild(reel->stage);
    if (escapeSkips && StageDriver::stage) {
        StageDriver::stage->addEventListener(KeyboardEvent::KEY_UP, {this, &TaskStartPanel::escapeHandler});
    }
    reel->stage->addEventListener(Event::COMPLETE, {this, onEnd});
    reel->startScript();
    auto& record = *Game::currentMaster();
    if (!record.storyRead.isObject()) {
        record.storyRead = runtime::core::Value::object();
    }
    if (record.storyRead.has(name) && record.storyRead[name].toBoolean()) {
        showSkip();
    }
    record.storyRead[name] = true;
}

void TaskStartPanel::step2_complete(Event& /*event*/)
{
    fadeStory(&TaskStartPanel::step2_complete, &TaskStartPanel::step3_dress);
}

void TaskStartPanel::fadeStory(void (TaskStartPanel::*onEnd)(Event&), void (TaskStartPanel::*then)())
{
    auto stage = KodReel::getIns()->stage;
    stage->removeEventListener(Event::COMPLETE, {this, onEnd});
    if (StageDriver::stage) {
        StageDriver::stage->removeEventListener(KeyboardEvent::KEY_UP, {this, &TaskStartPanel::escapeHandler});
    }
    stage->setBlendMode(BlendMode::Layer);
    Tween::to(stage, kFadeSeconds, {{"alpha", 0}}, Tween::Options().onComplete({this, then}));
    hideSkip();
}

void TaskStartPanel::removeStage()
{
    auto stage = KodReel::getIns()->stage;
    removeChild(*stage);
    stage->setBlendMode(BlendMode::Normal);
    stage->setAlpha(1);
}

void TaskStartPanel::step3_dress() { removeStage(); }

void TaskStartPanel::skipHandler()
{
    KodReel::getIns()->stage->skip();
    hideSkip();
}

void TaskStartPanel::escapeHandler(KeyboardEvent& event)
{
    if (event.keyCode() == Keyboard::ESCAPE) {
        KodReel::getIns()->stage->skip();
    }
}

void TaskStartPanel::showSkip() { addChild(ui); }

void TaskStartPanel::hideSkip()
{
    if (ui->parent() != nullptr) {
        removeChild(*ui);
    }
}

} // namespace mirel::panel::task
