/*
 * Keeps the game's progress as one fixed row of numbers in memory and copies the whole row to
 * local storage after a change. A key's position in kKeys is its position in values_, so reading,
 * changing and storing share one order. open() has to come before the first change, since a write
 * replaces the stored area with what is in memory.
 */
#include "Record.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace escape {

using runtime::core::Log;
using runtime::core::Value;
using runtime::io::Storage;

namespace {

// Lays the keys out as 2 totals, 18 fail flags, 9 achievements, 3 collectables and the collectable
// count, 33 in all, so windows sits at index 2 and donuttotal at 32. A list that outgrows kEntries
// fails to compile, because a constant expression may not index past the array; a kEntries set too
// high leaves empty keys at the end.
constexpr std::array<std::string_view, Record::kEntries> makeKeys()
{
    std::array<std::string_view, Record::kEntries> keys{};
    std::size_t i = 0;
    keys[i++] = Record::kTotalFails;
    keys[i++] = Record::kUniqueFails;
    for (auto flag : Record::kFailFlags) {
        keys[i++] = flag;
    }
    for (auto flag : Record::kAchievementFlags) {
        keys[i++] = flag;
    }
    for (auto flag : Record::kCollectableFlags) {
        keys[i++] = flag;
    }
    keys[i++] = Record::kCollectables;
    return keys;
}

constexpr auto kKeys = makeKeys();

// What a stored entry counts as: anything but a number is 0.
double stored(const Value& entry) { return entry.isNumber() && std::isfinite(entry.asNumber()) ? entry.asNumber() : 0; }

} // namespace

const std::array<std::string_view, Record::kEntries>& Record::keys() { return kKeys; }

std::size_t Record::indexOf(std::string_view key) const
{
    auto found = std::find(kKeys.begin(), kKeys.end(), key);
    if (found == kKeys.end()) {
        throw std::invalid_argument("the record holds no entry " + std::string(key));
    }
    return static_cast<std::size_t>(found - kKeys.begin());
}

void Record::open()
{
    if (open_) {
        return;
    }
    // Set before the read, so a read that fails is not tried again and a later call cannot replace
    // changes made in memory.
    open_ = true;
    try {
        const Value& data = Storage::getLocal(kArea)->data();
        for (std::size_t i = 0; i < kEntries; ++i) {
            values_[i] = stored(data[kKeys[i]]);
        }
    } catch (const std::exception& error) {
        Log::debug("The record cannot be read, so it starts empty: {}", error.what());
    }
}

double Record::value(std::string_view key) const { return values_[indexOf(key)]; }

std::string Record::text(std::string_view key) const { return runtime::core::convert::numberToString(value(key)); }

void Record::write()
{
    try {
        auto area = Storage::getLocal(kArea);
        auto& data = area->data().asObject();
        data.clear();
        for (std::size_t i = 0; i < kEntries; ++i) {
            data.set(kKeys[i], Value(values_[i]));
        }
        area->flush();
    } catch (const std::exception& error) {
        Log::debug("The record was not written: {}", error.what());
    }
}

void Record::recordFail(std::string_view flag)
{
    // Looked up before anything changes, so an unknown flag throws with the counts intact. Failing
    // twice by windows on an empty record takes the total to 1 and then 2, while the distinct
    // count stays at 1.
    double& seen = at(flag);
    ++at(kTotalFails);
    if (seen == 0) {
        ++at(kUniqueFails);
        seen = 1;
    }
    write();
}

bool Record::award(std::string_view flag)
{
    double& earned = at(flag);
    if (earned != 0) {
        return false;
    }
    earned = 1;
    write();
    return true;
}

bool Record::failsCheckDue() const { return value(kUniqueFails) == kDistinctFails && value(kFailsAchievement) == 0; }

bool Record::collect(std::string_view flag)
{
    double& found = at(flag);
    if (found == 1) {
        return false;
    }
    found = 1;
    // donutAwardDue() goes by this count and not by the flags, so it may rise only when a flag is
    // first set.
    ++at(kCollectables);
    write();
    return true;
}

bool Record::donutAwardDue() const
{
    return value(kDonutAchievement) == 0 && value(kCollectables) == kHiddenCollectables;
}

void Record::clear()
{
    values_.fill(0);
    write();
}

} // namespace escape
