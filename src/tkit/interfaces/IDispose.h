#pragma once
// Something that releases what it holds: listeners, its display parent, owned resources.

namespace tkit::interfaces {

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void dispose() = 0;
};

} // namespace tkit::interfaces
