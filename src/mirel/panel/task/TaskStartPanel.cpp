/*
 * Drives one task run as a chain of callbacks: each step starts something that ends later and
 * names the method that carries on from there. The path is story, dressing room, grading, perhaps
 * an after-story, and then allOver, which a dropped dressing reaches directly. Both stories play
 * on KodReel's one stage, so playStory, fadeStory and removeStage must follow one another in that
 * order for each of them.
 */
#include "mirel/panel/task/TaskStartPanel.h"

#include "common/center/PopCenter.h"
#include "common/center/SoundCenter.h"
#include "common/driver/StageDriver.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/element/ClothVo.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/dress/DressPanel.h"
#include "mirel/panel/grade/GradePanel.h"
#include "mirel/panel/task/NextScreen.h"
#include "mirel/view/GuideMovie.h"
#include "reel/KodDialog.h"
#include "reel/KodReel.h"
#include "reel/KodResCenter.h"
#include "runtime/core/Log.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/tween/Tween.h"
#include "tgu/TGUWaitingPanel.h"
#include "tkit/utils/Caller.h"
#include "tkit/utils/core/Singleton.h"

#include <memory>
#include <utility>

namespace mirel::panel::task {

using common::center::PopCenter;
using common::driver::StageDriver;
using reel::KodReel;
using runtime::core::Event;
using runtime::core::make;
using runtime::display::BlendMode;
using runtime::display::Keyboard;
using runtime::display::KeyboardEvent;
using runtime::tween::Tween;
using tkit::utils::core::Singleton;

namespace {

// Escape is heard before the story box's own wait for a key.
constexpr int kEscapePriority = reel::KodDialog::kWaitPriority + 1;

} // namespace

TaskStartPanel::TaskStartPanel(Ref<element::TaskVo> runTask, Ref<tgu::TGUPopPanel> opener)
    : task(std::move(runTask))
    , panel(std::move(opener))
{
    buffMode = false;
}

// A run cannot be made without a task, so this only looks up the registered entry and gives null
// when there is none.
Ref<TaskStartPanel> TaskStartPanel::getIns()
{
    return std::dynamic_pointer_cast<TaskStartPanel>(Singleton::entry(typeid(TaskStartPanel)));
}

bool TaskStartPanel::hasIns() { return getIns() != nullptr; }

void TaskStartPanel::removeIns()
{
    if (getIns().get() == this) {
        TGUPopPanel::removeIns();
    }
}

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
    // filesLoaded counts the finished files, so the one now loading is the next: with 2 of 5 done
    // the text ends in (3/5).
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

// Serves the after-story's loading as well as the first story's. Without a current loader the
// waiting panel keeps what it last showed.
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
    // The opener stays up behind the waiting panel until the story is ready, and leaves only now.
    // A run may also have been given no opener.
    if (panel) {
        panel->showOut();
    }
    common::center::SoundCenter::getInstance()->bgmStop();
    popIn();
    tkit::utils::Caller::delayCall({this, &TaskStartPanel::step2_startStory}, static_cast<int>(kStoryDelayMs));
}

void TaskStartPanel::step2_startStory()
{
    // In the first story Escape skips only in trace mode; the after-story always allows it.
    playStory(task->story(), Game::traceMode(), &TaskStartPanel::step2_complete);
    auto& record = *Game::currentMaster();
    if (record.guide == kGuideAtStory) {
        // Added after playStory has put the stage in, so the clip lies above the story. Moving the
        // record on from 7 to 8 keeps a later run from showing the clip again.
        addChild(make<view::GuideMovie>(kGuideAtStory));
        record.guide = kGuideAfterStory;
    }
}

void TaskStartPanel::playStory(
    const std::string& name, bool escapeSkips, void (TaskStartPanel::*onEnd)(runtime::core::Event&))
{
    auto reel = KodReel::getIns();
    addChild(reel->stage);
    if (escapeSkips && StageDriver::stage) {
        // Ahead of the story box, which takes any key while a line types to print the rest of it.
        StageDriver::stage->addEventListener(
            KeyboardEvent::KEY_UP, {this, &TaskStartPanel::escapeHandler}, false, kEscapePriority);
    }
    // Listening starts before the script does, so that even a story that ends at once is heard.
    reel->stage->addEventListener(Event::COMPLETE, {this, onEnd});
    reel->startScript();
    auto& record = *Game::currentMaster();
    if (!record.storyRead.isObject()) {
        record.storyRead = runtime::core::Value::object();
    }
    // The mark is tested before it is set; the other way round, the first showing would offer the
    // skip button too. It is set as the story starts, so a story broken off halfway counts as
    // read.
    if (record.storyRead.has(name) && record.storyRead[name].toBoolean()) {
        showSkip();
    }
    record.storyRead[name] = true;
}

void TaskStartPanel::step2_complete(Event& /*event*/)
{
    fadeStory(&TaskStartPanel::step2_complete, &TaskStartPanel::step3_dress);
}

// onEnd must be the handler that playStory was given. The stage is used again for the after-story,
// and a handler left on it would run at the end of that one as well.
void TaskStartPanel::fadeStory(void (TaskStartPanel::*onEnd)(Event&), void (TaskStartPanel::*then)())
{
    auto stage = KodReel::getIns()->stage;
    stage->removeEventListener(Event::COMPLETE, {this, onEnd});
    // Escape may not have been listened for in this story, in which case there is nothing to
    // remove.
    if (StageDriver::stage) {
        StageDriver::stage->removeEventListener(KeyboardEvent::KEY_UP, {this, &TaskStartPanel::escapeHandler});
    }
    // Layer blending composes the stage into one picture before its alpha applies; without it,
    // overlapping children would show through each other during the fade.
    stage->setBlendMode(BlendMode::Layer);
    Tween::to(stage, kFadeSeconds, {{"alpha", 0}}, Tween::Options().onComplete({this, then}));
    hideSkip();
}

// Undoes what fadeStory did to the shared stage. Left at alpha 0, the stage would play the
// after-story unseen.
void TaskStartPanel::removeStage()
{
    auto stage = KodReel::getIns()->stage;
    removeChild(*stage);
    stage->setBlendMode(BlendMode::Normal);
    stage->setAlpha(1);
}

// Two events lead out of the room: OVER_DRESS goes on to the grading, DROP_DRESS straight to the
// end of the run. Both are listened for before the room is popped.
void TaskStartPanel::step3_dress()
{
    removeStage();
    dress_ = dress::DressPanel::getIns();
    dress_->mode = dress::DressPanel::kTask;
    dress_->buildView();
    dress_->addEventListener(dress::DressPanel::OVER_DRESS, {this, &TaskStartPanel::step3_over});
    dress_->addEventListener(dress::DressPanel::DROP_DRESS, {this, &TaskStartPanel::dropDressHandler});
    PopCenter::POP(dress_);
}

// Needs dress_ still set, so both handlers call it before they empty the member.
void TaskStartPanel::stopDressListening()
{
    dress_->removeEventListener(dress::DressPanel::OVER_DRESS, {this, &TaskStartPanel::step3_over});
    dress_->removeEventListener(dress::DressPanel::DROP_DRESS, {this, &TaskStartPanel::dropDressHandler});
}

void TaskStartPanel::dropDressHandler(Event& /*event*/)
{
    stopDressListening();
    auto room = std::exchange(dress_, nullptr);
    room->showOutAndRemove();
    allOver();
}

void TaskStartPanel::step3_over(Event& /*event*/)
{
    stopDressListening();
    auto room = std::exchange(dress_, nullptr);
    // The run holds the grading panel and the panel holds this callback, so a strong reference
    // here would keep both alive for good. If the run is already gone, the callback does nothing.
    const std::weak_ptr<TaskStartPanel> run = self<TaskStartPanel>();
    gradePanel = make<grade::GradePanel>([run] {
        if (auto alive = run.lock()) {
            alive->step4_gradeOver();
        }
    });
    gradePanel->task = task;
    // The figure and zuobi come from the dressing room, so they are handed over before the room is
    // removed; the local reference keeps the room alive until then.
    gradePanel->poseMan = room->poseMan;
    gradePanel->zuobi = room->zuobi;
    gradePanel->preparePanel();
    room->showOutAndRemove();
    PopCenter::POP(gradePanel);
}

bool TaskStartPanel::taskComplete() const
{
    // The grading finishes the record's own entry of the task.
    const auto held = Game::currentMaster()->task(task->id);
    // The entry is looked up by id because it need not be the object this run holds. When the
    // record has no such entry, the run's own task decides.
    return held ? held->complete : task->complete;
}

void TaskStartPanel::step4_gradeOver()
{
    if (auto grading = std::exchange(gradePanel, nullptr)) {
        grading->showOutAndRemove();
    }
    // A task not finished, or one without an after-story, goes straight to the end of the run.
    if (taskComplete() && task->hasTable() && !task->afterStory().empty()) {
        step5_afterStory();
    } else {
        allOver();
    }
}

void TaskStartPanel::step5_afterStory()
{
    popWaiting();
    KodReel::getIns()->prepareScript(
        task->afterStory(), {this, &TaskStartPanel::step5_prepareComplete}, {this, &TaskStartPanel::step1_progress});
}

// This panel is already in and the opener long gone, so unlike the first story this one starts
// without a popIn or a pause.
void TaskStartPanel::step5_prepareComplete()
{
    tgu::TGUWaitingPanel::getIns()->showOut();
    common::center::SoundCenter::getInstance()->bgmStop();
    playStory(task->afterStory(), true, &TaskStartPanel::step5_storycomplete);
}

void TaskStartPanel::step5_storycomplete(Event& /*event*/)
{
    fadeStory(&TaskStartPanel::step5_storycomplete, &TaskStartPanel::step5_complete);
}

void TaskStartPanel::step5_complete()
{
    removeStage();
    allOver();
}

void TaskStartPanel::allOver()
{
    // Closing the panel forgets its registration, which may be the last reference to the run; this
    // one keeps it alive to the end of the method.
    const Ref<TaskStartPanel> keep = self<TaskStartPanel>();
    if (taskComplete() && task->hasTable()) {
        for (const auto clothId : task->award()) {
            // An awarded id without a row in the garment table is passed over, as it has no name
            // to show.
            if (const element::ClothVo cloth(clothId); cloth.hasTable()) {
                common::view::alert::Alert::showMsg(awardText(cloth.name()));
            }
        }
    }
    showOutAndRemove();
    auto& record = *Game::currentMaster();
    const auto next = NextScreen::after(*task, record, data::Table::settings2().start_task.get());
    PopCenter::POP(NextScreen::panelFor(next));
    common::center::SoundCenter::getInstance()->bgmPlay(kMainMusic);
    Game::getIns()->checkLevelUp();
    Game::sendRoleChangeEvent();
    // Saved last, so that changes made to the record by the steps above are stored with it.
    net::NetCenter::getIns()->save();
}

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
    // skipHandler and fadeStory both call this, and a first showing never had the button, so it
    // may not be on the panel.
    if (ui->parent() != nullptr) {
        removeChild(*ui);
    }
}

} // namespace mirel::panel::task
