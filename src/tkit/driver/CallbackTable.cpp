#include "tkit/driver/CallbackTable.h"

#include <algorithm>
#include <vector>

namespace tkit::driver {

void CallbackTable::add(const Function& function)
{
    // A new object may stand where a lapsed one stood, with an equal function: forget the lapsed first.
    dropLapsed();
    // An equal function is the same object and member (or the same lambda): the entry stays as it is,
    // which also leaves alone an entry that is running now.
    if (index_.contains(function)) {
        return;
    }
    index_.emplace(function, slots_.size());
    slots_.push_back({hold_ == Hold::Owning ? function.owning() : function.weak(), true});
}

void CallbackTable::dropLapsed()
{
    if (hold_ == Hold::Owning) {
        return;
    }
    std::vector<Function> lapsed;
    for (const auto& [function, at] : index_) {
        if (!slots_[at].function.alive()) {
            lapsed.push_back(function);
        }
    }
    for (const Function& function : lapsed) {
        remove(function);
    }
}

void CallbackTable::remove(const Function& function)
{
    auto found = index_.find(function);
    if (found == index_.end()) {
        return;
    }
    const std::size_t at = found->second;
    index_.erase(found);
    if (pulses_ > 0) {
        slots_[at].live = false;
        holes_ = true;
        return;
    }
    if (at + 1 != slots_.size()) {
        slots_[at] = std::move(slots_.back());
        index_.find(slots_[at].function)->second = at;
    }
    slots_.pop_back();
}

bool CallbackTable::has(const Function& function) const { return index_.contains(function); }

void CallbackTable::callAll()
{
    struct Pulse {
        CallbackTable& table;
        explicit Pulse(CallbackTable& t)
            : table(t)
        {
            ++table.pulses_;
        }
        ~Pulse()
        {
            if (--table.pulses_ == 0 && table.holes_) {
                table.compact();
            }
        }
        Pulse(const Pulse&) = delete;
        Pulse& operator=(const Pulse&) = delete;
    } pulse(*this);

    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        if (slot.live && slot.function.alive()) {
            slot.function();
        }
    }
}

void CallbackTable::compact()
{
    slots_.erase(
        std::remove_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.live; }), slots_.end());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        index_.find(slots_[i].function)->second = i;
    }
    holes_ = false;
}

} // namespace tkit::driver
