#pragma once
// A row of the work list. A contract row shows the contract's pictogram, name, experience and coins with
// start and cancel; start leaves it as a bubbling "START_TASK" and a confirmed cancel as a bubbling
// "DROP", each with the contract, which the work list carries out. The worker's row, the last while the
// list has room, counts its running search down every second and takes the contract it finds.

#include "mirel/element/TaskVo.h"
#include "mirel/element/WorkerVo.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/controls/QoListItem.h"

#include <string_view>

namespace mirel::panel::task {

using runtime::core::Ref;

class TaskItem : public tkit::ui::controls::QoListItem {
public:
    static constexpr std::string_view START_TASK = "START_TASK";
    static constexpr std::string_view DROP = "DROP";

    static constexpr const char* kDropLabel = "任务解约";
    static constexpr const char* kUnknown = "???";
    static constexpr const char* kSearching = "业务洽谈中...";
    static constexpr const char* kNothingLeft = "找不到更多的任务了...";
    static constexpr const char* kNothingLeftMsg = "没有更多的任务了！可以继续剧情模式来解锁更多的工作任务！";
    static constexpr int kNothingLeftMs = 3000;

    explicit TaskItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_name;
    Ref<runtime::text::TextField> text_exp;
    Ref<runtime::text::TextField> text_money;
    Ref<runtime::text::TextField> text_time;
    // The label beside the countdown.
    Ref<runtime::display::DisplayObject> mc_timeFont;
    // Frame n is the pictogram of a contract whose "pz" is n.
    Ref<runtime::clip::MovieClip> mc_icon;
    Ref<tgu::ui::controller::QoLightButton> btn_yes;
    Ref<tgu::ui::controller::QoLightButton> btn_drop;
    // Hidden on every row.
    Ref<runtime::display::DisplayObject> mc_get;
    Ref<runtime::text::TextField> text_timeFont;
    // True until this row has once told the player that the worker finds nothing more.
    bool firstEmpty = true;

    // Every child but the authored label text is needed: a skin without one fails naming it.
    void onSkinComplete() override;
    // A contract (TaskVo) or the worker (WorkerVo).
    void onData(const runtime::core::Value& datum) override;

    // Asks whether to cancel the contract for its fee.
    void dropHandler();
    // Sends "DROP" with the row's contract.
    void yesDropHandler();
    // Sends "START_TASK" with the row's contract.
    void clickHandler();
    // The per-second tick.
    void secondHandler();
    // The worker row's refresh: the countdown, or the find when it has run out.
    void updateSecond();

    // Stops the row's ticking; it runs before each new datum.
    void reset() override;
    // Stops the row's ticking, then the base dispose.
    void dispose() override;

    // The contract shown; none on the worker's row and on an empty one.
    const Ref<element::TaskVo>& task() const { return task_; }
    // The worker shown; none on a contract row.
    const Ref<element::WorkerVo>& worker() const { return worker_; }

    // The cancel question: the fee bold in the coin colour.
    static std::string dropText(const element::TaskVo& contract);

    BOOST_DESCRIBE_CLASS(TaskItem, (tkit::ui::controls::QoListItem),
        (text_name, text_exp, text_money, text_time, mc_timeFont, mc_icon, btn_yes, btn_drop, mc_get, text_timeFont),
        (), ())

private:
    void showContract(const Ref<element::TaskVo>& contract);
    void showWorker(const Ref<element::WorkerVo>& worker);
    void showNothingLeft();
    void stopTicking();
    void sendTask(std::string_view type, const Ref<element::TaskVo>& contract);

    Ref<element::TaskVo> task_;
    Ref<element::WorkerVo> worker_;
    // The contract that the open cancel question is about, whatever the row shows by its answer.
    Ref<element::TaskVo> asked_;
    // True while onData fills the worker's row.
    bool showing_ = false;
};

} // namespace mirel::panel::task
