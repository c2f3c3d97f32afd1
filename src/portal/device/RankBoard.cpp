/*
 * Stores each ranking as an object of rows keyed by profile and slot, and sorts only when a page
 * is asked for. submit changes a copy of the whole entry and puts it back; page collects pointers
 * to the stored rows, sorts those and copies out the wanted range.
 */
#include "portal/device/RankBoard.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace portal::device {

using runtime::core::Array;
using runtime::core::Dictionary;
using runtime::core::Value;

namespace {
// The entry: {"<ranking id>": {"<profile id>:<slot index>": {"score", "extra", "time"}}}.
constexpr std::string_view kEntry = "rankings";
} // namespace

RankBoard::RankBoard(std::shared_ptr<PortalArea> area)
    : area_(std::move(area))
{
}

void RankBoard::submit(const std::string& rankId, int profile, int slot, double score, const Value& extra, double now)
{
    Value entry = area_->get(kEntry).isObject() ? area_->get(kEntry).deepCopy() : Value::object();
    Value& rows = entry[rankId];
    if (!rows.isObject()) {
        rows = Value::object();
    }
    // Profile 2 with slot 0 gives "2:0"; the separator keeps profile 1, slot 12 apart from profile
    // 11, slot 2.
    const std::string key = std::to_string(profile) + ":" + std::to_string(slot);
    const Value& old = rows.asObject().get(key);
    // Any other score, even a lower one, replaces the row and takes the new time.
    const bool same = old.isObject() && old["score"].toNumber() == score;
    Dictionary row;
    row.set("score", score);
    row.set("extra", extra.deepCopy());
    // The old time must be read before the set below, which replaces the row that old refers to.
    row.set("time", same ? old["time"].toNumber() : now);
    rows.asObject().set(key, Value(std::move(row)));
    area_->put(kEntry, std::move(entry));
}

Value RankBoard::page(const std::string& rankId, int pageSize, int page) const
{
    if (pageSize < 1 || page < 1) {
        throw std::invalid_argument("a ranking page starts at 1 and holds at least one row");
    }
    std::vector<const Value*> rows;
    const Value& stored = area_->get(kEntry)[rankId];
    if (stored.isObject()) {
        for (const auto& item : stored.asObject()) {
            rows.push_back(&item.second);
        }
    }
    // Rows equal in score and time keep the order in which the stored object lists them.
    std::stable_sort(rows.begin(), rows.end(), [](const Value* a, const Value* b) {
        const double scoreA = (*a)["score"].toNumber();
        const double scoreB = (*b)["score"].toNumber();
        return scoreA != scoreB ? scoreA > scoreB : (*a)["time"].toNumber() < (*b)["time"].toNumber();
    });
    Array out;
    // With 10 rows a page, page 3 starts at index 20, whose rank is 21. Widening before
    // multiplying avoids int overflow.
    const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    for (std::size_t i = first; i < rows.size() && i < first + static_cast<std::size_t>(pageSize); ++i) {
        Dictionary row;
        row.set("rank", static_cast<double>(i + 1));
        row.set("score", (*rows[i])["score"]);
        row.set("extra", (*rows[i])["extra"].deepCopy());
        out.push_back(Value(std::move(row)));
    }
    return Value(std::move(out));
}

} // namespace portal::device
