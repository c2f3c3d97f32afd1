/*
 * Keeps the save slots of all profiles in one entry, nested by profile id and then slot index,
 * both as text keys. Every access checks the index first. Changes are made on a copy of the entry,
 * which is then written whole, so saving one slot rewrites the others too.
 */
#include "portal/device/SaveSlots.h"

#include <stdexcept>

namespace portal::device {

using runtime::core::Dictionary;
using runtime::core::Value;

namespace {
// The entry: {"<profile id>": {"<slot index>": {"title", "data", "time"}}}.
constexpr std::string_view kEntry = "slots";

void requireSlot(int index)
{
    if (!SaveSlots::valid(index)) {
        throw std::out_of_range("no save slot " + std::to_string(index));
    }
}
} // namespace

SaveSlots::SaveSlots(std::shared_ptr<PortalArea> area)
    : area_(std::move(area))
{
}

std::vector<Slot> SaveSlots::of(int profile) const
{
    std::vector<Slot> slots;
    for (int index = 0; index < kCount; ++index) {
        slots.push_back(at(profile, index));
    }
    return slots;
}

Slot SaveSlots::at(int profile, int index) const
{
    requireSlot(index);
    const Value& stored = area_->get(kEntry)[std::to_string(profile)][std::to_string(index)];
    // A slot never written or since cleared has no object here and reads as an empty Slot that
    // still carries its index.
    if (!stored.isObject()) {
        return {index, "", "", 0};
    }
    return {index, stored["title"].toString(), stored["data"].toString(), stored["time"].toNumber()};
}

void SaveSlots::write(int profile, int index, const std::string& title, const std::string& data, double now)
{
    requireSlot(index);
    Value entry = area_->get(kEntry).isObject() ? area_->get(kEntry).deepCopy() : Value::object();
    // The profile's object is created on its first save.
    Value& slots = entry[std::to_string(profile)];
    if (!slots.isObject()) {
        slots = Value::object();
    }
    Dictionary slot;
    slot.set("title", title);
    slot.set("data", data);
    slot.set("time", now);
    slots.asObject().set(std::to_string(index), Value(std::move(slot)));
    area_->put(kEntry, std::move(entry));
}

void SaveSlots::clear(int profile, int index)
{
    requireSlot(index);
    // Skipping an empty slot saves a write, and also ensures that the entry and the profile's
    // object exist, which the erase below relies on.
    if (at(profile, index).empty()) {
        return;
    }
    Value entry = area_->get(kEntry).deepCopy();
    entry[std::to_string(profile)].asObject().erase(std::to_string(index));
    area_->put(kEntry, std::move(entry));
}

} // namespace portal::device
