#pragma once
// Something whose per-use state can be cleared so that it serves again (from a pool).

namespace tkit::interfaces {

class IReset {
public:
    virtual ~IReset() = default;
    virtual void reset() = 0;
};

} // namespace tkit::interfaces
