#pragma once
// Each profile's save slots: a fixed row of slots, each empty or holding one record text with the title
// it was saved under and when.

#include "portal/device/PortalArea.h"

#include <memory>
#include <string>
#include <vector>

namespace portal::device {

struct Slot {
    int index = 0;
    std::string title;
    std::string data;
    // Wall-clock seconds of the last save; 0 for an empty slot.
    double savedAt = 0;

    bool empty() const { return savedAt == 0 && data.empty(); }
};

class SaveSlots {
public:
    static constexpr int kCount = 6;

    explicit SaveSlots(std::shared_ptr<PortalArea> area);

    static bool valid(int index) { return index >= 0 && index < kCount; }

    // All kCount slots of the profile, in order.
    std::vector<Slot> of(int profile) const;
    // Throws std::out_of_range for an index that names no slot.
    Slot at(int profile, int index) const;
    // Throws std::out_of_range, or StorageError with the slot as it was.
    void write(int profile, int index, const std::string& title, const std::string& data, double now);

    // Empties the slot. Throws std::out_of_range, or StorageError with the slot as it was.
    void clear(int profile, int index);

private:
    std::shared_ptr<PortalArea> area_;
};

} // namespace portal::device
