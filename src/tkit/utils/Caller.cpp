/*
 * Keeps a static table from timer to request, and both the calls and the cancelling work through
 * it. A request leaves it after its last tick or on a matching stop, by one routine that stops the
 * timer, detaches the listener and erases the entry.
 */
#include "tkit/utils/Caller.h"

#include <vector>

namespace tkit::utils {

using runtime::core::Ref;
using runtime::core::Timer;
using runtime::core::TimerEvent;

Caller::Table& Caller::timerDic()
{
    static Table table;
    return table;
}

void Caller::delayCall(const Function& func, int delay, int loop, runtime::core::Array para)
{
    auto timer = runtime::core::make<Timer>(delay, loop);
    // The timer holds this listener, so a strong reference in it would make the timer keep itself
    // alive.
    std::weak_ptr<Timer> weakTimer = timer;
    runtime::core::Listener onTick = [weakTimer](runtime::core::Event&) {
        if (auto ticking = weakTimer.lock()) {
            onTimer(ticking);
        }
    };
    timer->addEventListener(TimerEvent::TIMER, onTick);
    timerDic().emplace(timer, Request{func.owning(), std::move(para), loop, onTick});
    timer->start();
}

void Caller::onTimer(const Ref<Timer>& timer)
{
    auto entry = timerDic().find(timer);
    if (entry == timerDic().end()) {
        return; // cancelled
    }
    // Copied first because end() destroys the entry. With loop 3 the third tick ends the request
    // and then calls, so func may itself start or stop requests.
    Function func = entry->second.func;
    runtime::core::Array para = entry->second.para;
    if (entry->second.loop > 0 && timer->currentCount() >= entry->second.loop) {
        end(entry);
    }
    func(para);
}

void Caller::end(Table::iterator entry)
{
    entry->first->stop();
    entry->first->removeEventListener(TimerEvent::TIMER, entry->second.onTick);
    timerDic().erase(entry);
}

void Caller::stopCall(const Function& func, int delay)
{
    Table& table = timerDic();
    for (auto entry = table.begin(); entry != table.end();) {
        // Taken before end() erases the entry, which invalidates that one iterator.
        auto next = std::next(entry);
        if (entry->second.func == func && (delay == 0 || entry->first->delay() == delay)) {
            end(entry);
        }
        entry = next;
    }
}

} // namespace tkit::utils
