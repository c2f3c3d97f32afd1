/*
 * Keeps the portal's entries in one local storage object and flushes after each change, undoing
 * the change in memory if the flush throws.
 */
#include "portal/device/PortalArea.h"

namespace portal::device {

using runtime::core::Value;

PortalArea::PortalArea()
    : storage_(runtime::io::Storage::getLocal(kAreaName))
{
}

const Value& PortalArea::get(std::string_view key) const { return storage_->data().asObject().get(key); }

void PortalArea::put(std::string_view key, Value value)
{
    auto& object = storage_->data().asObject();
    Value before = object.get(key);
    object.set(key, std::move(value));
    try {
        storage_->flush();
    } catch (...) {
        // Undefined means the key was absent, so undoing erases it rather than storing undefined.
        if (before.isUndefined()) {
            object.erase(key);
        } else {
            object.set(key, std::move(before));
        }
        throw;
    }
}

} // namespace portal::device
