#include "tkit/utils/ClassInfo.h"

#include "tkit/utils/ClassNotFoundError.h"

namespace tkit::utils {

runtime::core::Ref<runtime::core::Object> ClassInfo::newInstance() const
{
    auto made = _factory ? _factory() : nullptr;
    if (!made) {
        throw ClassNotFoundError(_name);
    }
    return made;
}

// Qualified names are unique, and a class found by name may not know its type.
bool ClassInfo::operator==(const ClassInfo& other) const { return _name == other._name; }

} // namespace tkit::utils
