/*
 * Works on the contracts in the record's workerTask and on the worker who searches for more while
 * there is room. Filling and cancelling both restart the worker's search by setting startFindTime
 * to the clock's present reading.
 */
#include "mirel/panel/task/WorkList.h"

#include "common/driver/ClockDriver.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "tkit/utils/Paster.h"

#include <algorithm>

namespace mirel::panel::task {

using runtime::core::Array;
using runtime::core::Value;

namespace {

constexpr std::int32_t kSecondsPerHour = 3600;

} // namespace

std::size_t WorkList::maxWork()
{
    // Raised to 0 before the cast, because a negative number would turn into a huge size and the
    // list would never be full.
    return static_cast<std::size_t>(std::max(data::Table::settings2().max_work.get(), 0));
}

std::int32_t WorkList::fillPrice() { return data::Table::settings2().quick_fill.get(); }

bool WorkList::isFull(const element::MasterVo& master) { return master.workerTask.size() >= maxWork(); }

Value WorkList::rows(const element::MasterVo& master)
{
    Array list;
    list.reserve(master.workerTask.size() + 1);
    for (const auto& contract : master.workerTask) {
        list.emplace_back(contract);
    }
    if (!isFull(master) && master.worker) {
        list.emplace_back(master.worker);
    }
    return Value(std::move(list));
}

WorkList::FillResult WorkList::quickFill(element::MasterVo& master)
{
    FillResult result;
    // Paying for a list that has no room would buy nothing.
    if (isFull(master)) {
        result.outcome = Fill::ListFull;
        return result;
    }
    const std::int32_t price = fillPrice();
    if (master.money2() < price) {
        result.outcome = Fill::NotEnoughCoins;
        return result;
    }
    element::WorkerVo& worker = *master.worker;
    // With room for 3 more, the loop normally ends with found at 3; if the worker has only 2 left
    // to find, it ends with found at 2 and ranOut set.
    while (!isFull(master)) {
        if (worker.checkEmpty(master) || !worker.getRandomTask(master)) {
            result.ranOut = true;
            break;
        }
        ++result.found;
    }
    worker.startFindTime = common::driver::ClockDriver::timestamp();
    master.setMoney2(master.money2() - price);
    return result;
}

void WorkList::cancel(element::MasterVo& master, const element::TaskVo& contract)
{
    // Tested before abandonTask, while the contract still counts. Only an exactly full list gains
    // a place: with a maximum of 5 and 6 held, cancelling leaves 5 and the worker goes on resting.
    if (master.workerTask.size() == maxWork() && master.worker) {
        master.worker->startFindTime = common::driver::ClockDriver::timestamp();
    }
    Game::getIns()->abandonTask(std::to_string(contract.id));
}

std::string WorkList::countdownText(std::int32_t seconds)
{
    // A search already overdue reads 00:00 rather than a negative time; 3725 seconds read 1:02:05.
    const std::int32_t left = std::max(seconds, 0);
    const std::string minutes = tkit::utils::Paster::secondFormat(left, "mm:ss", true);
    if (left < kSecondsPerHour) {
        return minutes;
    }
    return std::to_string(left / kSecondsPerHour) + ":" + minutes;
}

} // namespace mirel::panel::task
