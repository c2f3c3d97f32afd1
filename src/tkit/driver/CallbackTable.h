#pragma once
// A set of functions without arguments keyed by the function itself, called all together on each pulse.
// A function may add or remove functions, itself included, while the pulse runs; once running, a pulse
// allocates nothing.

#include "runtime/core/Callback.h"

#include <cstddef>
#include <deque>
#include <unordered_map>

namespace tkit::driver {

class CallbackTable {
public:
    using Function = runtime::core::Callback<void()>;
    // Whether the table keeps the functions' objects alive: pending work (a frame driver) owns them; a set
    // of listeners (resize callbacks) holds them weakly and forgets those that are gone.
    enum class Hold { Owning, Weak };

    explicit CallbackTable(Hold hold = Hold::Owning)
        : hold_(hold)
    {
    }

    // Adds the function; an equal one already there keeps its entry. An owning table owns the function's object
    // until it is removed.
    void add(const Function& function);
    // Drops the function when present; one dropped during a pulse is not called later in it.
    void remove(const Function& function);
    bool has(const Function& function) const;
    std::size_t size() const { return index_.size(); }

    // Calls every function once, in no defined order. Functions added during the pulse wait for the next.
    void callAll();

private:
    struct Slot {
        Function function;
        bool live;
    };
    void compact();
    // Forgets the functions whose objects are gone (a weak table only).
    void dropLapsed();

    // A deque keeps the slot being called in place while others are added.
    std::deque<Slot> slots_;
    std::unordered_map<Function, std::size_t> index_;
    Hold hold_;
    int pulses_ = 0;
    bool holes_ = false;
};

} // namespace tkit::driver
