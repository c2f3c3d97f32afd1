/*
 * Limits how often work runs per frame by remembering names and functions until the next frame
 * pass. Each request that is accepted registers a clearing or running callback with
 * EnterFrameDriver, and that callback unregisters itself when called. The state is static and
 * shared by all callers, so two users of the same name block one another.
 */
#include "tkit/utils/Oncer.h"

#include "tkit/driver/EnterFrameDriver.h"

namespace tkit::utils {

using driver::EnterFrameDriver;

std::unordered_set<std::string>& Oncer::_runnableDic()
{
    // A local static is built on first use, so requests made during static initialisation also
    // find it ready.
    static std::unordered_set<std::string> names;
    return names;
}

std::unordered_set<Oncer::Function>& Oncer::_firstRunDic()
{
    static std::unordered_set<Function> functions;
    return functions;
}

std::unordered_set<Oncer::Deferred>& Oncer::_lastRunDic()
{
    static std::unordered_set<Deferred> functions;
    return functions;
}

std::vector<Oncer::Waiting>& Oncer::_lastRunParaDic()
{
    static std::vector<Waiting> waiting;
    return waiting;
}

bool Oncer::runnable(std::string_view name)
{
    auto& names = _runnableDic();
    if (!names.emplace(name).second) {
        return false;
    }
    EnterFrameDriver::getInstance()->regist(&Oncer::clearRunnable);
    return true;
}

void Oncer::clearRunnable()
{
    _runnableDic().clear();
    EnterFrameDriver::getInstance()->remove(&Oncer::clearRunnable);
}

void Oncer::firstRun(const Function& func)
{
    if (_firstRunDic().contains(func)) {
        return;
    }
    func();
    // Recorded after the call, so a function that throws is not marked as run.
    _firstRunDic().insert(func);
    EnterFrameDriver::getInstance()->regist(&Oncer::clearFirstRun);
}

void Oncer::clearFirstRun()
{
    _firstRunDic().clear();
    EnterFrameDriver::getInstance()->remove(&Oncer::clearFirstRun);
}

void Oncer::lastRun(const Deferred& func, runtime::core::Array para)
{
    // A repeated request is dropped together with its arguments.
    if (!_lastRunDic().insert(func).second) {
        return;
    }
    _lastRunParaDic().push_back({func.owning(), std::move(para)});
    EnterFrameDriver::getInstance()->regist(&Oncer::runLast);
}

void Oncer::runLast()
{
    // Take the waiting functions out first, so that what they ask for waits for the next pass. The
    // buffer is kept between passes, so a pass allocates nothing once running.
    static std::vector<Waiting> running;
    running.swap(_lastRunParaDic());
    _lastRunDic().clear();
    // Unregistering before the calls matters: a function that asks for lastRun again registers
    // runLast anew, and a later remove would cancel that.
    EnterFrameDriver::getInstance()->remove(&Oncer::runLast);
    struct Done {
        // The destructor also clears the buffer when a function throws; otherwise the next swap
        // would put old entries back on the waiting list.
        ~Done() { running.clear(); }
    } done;
    for (const Waiting& waiting : running) {
        waiting.func(waiting.para);
    }
}

} // namespace tkit::utils
