#pragma once
// The single per-frame pulse: calls every registered function once per display frame, publishes the
// milliseconds between the last two frames, and raises "timeCheat" on the bus when a gap is implausibly
// long. One private display object receives the runtime's frame event for the whole system.

#include "tkit/driver/CallbackTable.h"
#include "tkit/utils/core/Singleton.h"

#include <cstdint>

namespace runtime::display {
class DisplayObject;
}

namespace tkit::driver {

class EnterFrameDriver : public utils::core::Singleton {
public:
    using Function = CallbackTable::Function;

    // Milliseconds between the starts of the last two frame passes; 0 before the first.
    static inline std::uint32_t frameSpaceTime = 0;
    // The clock at the start of the previous pass (before the first: at start-up).
    static inline std::uint32_t prevTime = 0;

    // The driver, built and started on the first call.
    static Ref<EnterFrameDriver> getInstance() { return getInstanceOrCreate<EnterFrameDriver>(); }

    // Makes the private display object, listens to its frame event and starts the interval.
    void startup();

    // Adds the function, or replaces its entry; it is called on every pass until removed, and its object
    // is kept alive until then.
    void regist(const Function& func);
    void remove(const Function& func);
    bool has(const Function& func) const;

protected:
    void constructed() override;

private:
    void onEnterFrame();

    CallbackTable _dic;
    Ref<runtime::display::DisplayObject> _dis;
};

} // namespace tkit::driver
