/*
 * Turns elapsed clock time into contracts. autoCheck measures the current period through
 * getCountDown, asks checkEmpty whether a pick is possible, lets getRandomTask enter one into the
 * player record, then moves startFindTime on by one period. candidates is the one source of
 * pickable ids, and ofStyle narrows them for a style poster. The worker keeps no link to the
 * record, so callers pass it in.
 */
#include "mirel/element/WorkerVo.h"

#include "common/driver/ClockDriver.h"
#include "mirel/data/CardAddType.h"
#include "mirel/data/Table.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/MasterVo.h"
#include "tkit/utils/Random.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <optional>
#include <string>

namespace mirel::element {

using common::driver::ClockDriver;
using runtime::core::Ref;
using tkit::utils::debug::CT;

namespace {

std::int32_t now() { return ClockDriver::timestamp(); }

} // namespace

WorkerVo::WorkerVo()
    : findTime(data::Table::settings2().worker_time.get())
    , startFindTime(now())
{
}

void WorkerVo::readObject(const runtime::core::Value& obj)
{
    QoObject::readObject(obj);
    // Replaces the period read from the form by the plain setting, so a changed setting reaches
    // old saves.
    findTime = data::Table::settings2().worker_time.get();
    if (id == kOldId) {
        id = kId;
    }
    CT::trace("上一次时间：", startFindTime);
}

std::int32_t WorkerVo::periodFor(const CardVo* poster)
{
    const std::int32_t period = data::Table::settings2().worker_time.get();
    if (poster == nullptr || !poster->hasTable() || poster->addType() != data::CardAddType::SPEED) {
        return period;
    }
    const double faster = period / (1 + poster->addValue());
    // 100 s with a share of 0.5 is 66.67, cut to 66. A period of 0 would hold the countdown at 0,
    // and autoCheck would fill the list at one stroke.
    return std::max<std::int32_t>(static_cast<std::int32_t>(faster), 1);
}

void WorkerVo::settleStart(std::int32_t clock) { startFindTime = std::min(startFindTime, clock); }

std::int32_t WorkerVo::getCountDown()
{
    const std::int32_t clock = now();
    // With a start of 5000, a clock of 4000 and 600 s per find, 1600 s would be left; moving the
    // start to 4000 leaves 600.
    settleStart(clock);
    const std::int64_t left = std::int64_t{findTime} - (std::int64_t{clock} - startFindTime);
    return static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
}

std::vector<std::int32_t> WorkerVo::candidates(const MasterVo& master) const
{
    std::vector<std::int32_t> ids;
    const std::int32_t title = master.titleLevel;
    for (const auto& [taskId, row] : data::Table::tasks()) {
        // Title 3 admits tasks of titles 3 and 2, title 1 only those of 1, title 0 only those of
        // 0.
        const bool admitted = row.needTitle == title || (title > 1 && row.needTitle == title - 1);
        if (row.type == data::TaskRow::kWork && admitted && !master.task(taskId)) {
            ids.push_back(taskId);
        }
    }
    return ids;
}

bool WorkerVo::checkEmpty(const MasterVo& master) const
{
    const auto count = candidates(master).size();
    CT::trace("还有:", count, "个游戏");
    return count == 0;
}

int WorkerVo::autoCheck(MasterVo& master)
{
    // A negative setting counts as 0; cast as it is, it would become a huge size and lift the
    // limit.
    const auto maxWork = static_cast<std::size_t>(std::max(data::Table::settings2().max_work.get(), 0));
    int finds = 0;
    // Each find holds one more task and one more contract, so the list fills or the candidates run out.
    while (master.workerTask.size() < maxWork && getCountDown() <= 0) {
        if (checkEmpty(master)) {
            empty = true;
            break;
        }
        empty = false;
        CT::trace("获得任务！！！");
        getRandomTask(master);
        // Moved by a period, not set to the clock: from start 0 with period 600, a clock of 1500
        // gives two finds, start 1200 and 300 s left.
        startFindTime += findTime;
        ++finds;
    }
    return finds;
}

std::vector<std::int32_t> WorkerVo::ofStyle(const std::vector<std::int32_t>& ids, const std::string& style)
{
    std::vector<std::int32_t> preferred;
    const auto named = [&](const data::NamedValue& entry) { return entry.name == style; };
    for (const std::int32_t taskId : ids) {
        const data::TaskRow& row = *data::Table::task(taskId);
        const bool firstStyle = !row.needStyle.empty() && named(row.needStyle.front());
        if (firstStyle || std::any_of(row.needValue.begin(), row.needValue.end(), named)) {
            preferred.push_back(taskId);
        }
    }
    return preferred;
}

Ref<TaskVo> WorkerVo::getRandomTask(MasterVo& master)
{
    const std::vector<std::int32_t> all = candidates(master);
    std::optional<std::int32_t> pick;
    const Ref<CardVo>& poster = master.curCard;
    if (poster && poster->hasTable() && !data::CardAddType::isBonusKind(poster->addType())) {
        ++poster->typeCount;
        // With a value of 3, two finds draw from all candidates and the third from the preferred
        // ones. If none is preferred the count is not reset, so the next find tries again.
        if (poster->typeCount >= poster->addValue()) {
            const std::vector<std::int32_t> preferred = ofStyle(all, poster->addType());
            if (!preferred.empty()) {
                poster->typeCount = 0;
                pick = tkit::utils::Random::element(preferred);
            }
        }
    }
    if (!pick) {
        pick = tkit::utils::Random::element(all);
    }
    if (!pick) {
        return nullptr;
    }
    Ref<TaskVo> found = master.enterTask(*pick);
    master.workerTask.push_back(found);
    return found;
}

} // namespace mirel::element
