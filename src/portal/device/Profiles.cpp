/*
 * Stores the device's players as one entry holding a list and an id counter. Reads build fresh
 * Profile values from that entry, so changing a returned profile stores nothing. Adding runs the
 * name through check, looks for an existing profile, and only then writes a changed copy of the
 * entry back whole.
 */
#include "portal/device/Profiles.h"

#include "runtime/text/Utf8.h"

#include <stdexcept>

namespace portal::device {

using runtime::core::Array;
using runtime::core::Dictionary;
using runtime::core::Value;

namespace {
// The entry: {"next": the id the next profile gets, "list": [{"id", "name"}]}.
constexpr std::string_view kEntry = "profiles";
} // namespace

Profiles::Profiles(std::shared_ptr<PortalArea> area)
    : area_(std::move(area))
{
}

std::vector<Profile> Profiles::list() const
{
    std::vector<Profile> profiles;
    const Value& list = area_->get(kEntry)["list"];
    if (list.isArray()) {
        for (const Value& item : list.asArray()) {
            profiles.push_back({item["id"].toInt(), item["name"].toString()});
        }
    }
    return profiles;
}

std::optional<Profile> Profiles::find(int id) const
{
    for (auto& profile : list()) {
        if (profile.id == id) {
            return profile;
        }
    }
    return std::nullopt;
}

Profiles::Refusal Profiles::check(std::string_view name) const
{
    if (name.empty()) {
        return Refusal::Empty;
    }
    // The limit counts decoded code points, not bytes: ten Chinese characters take 30 bytes in
    // UTF-8 and still pass.
    if (runtime::text::Utf8::decode(name).size() > kMaxNameLength) {
        return Refusal::TooLong;
    }
    auto profiles = list();
    for (const auto& profile : profiles) {
        // A known name passes before the count is looked at, so an existing player can still enter
        // when all six places are taken.
        if (profile.name == name) {
            return Refusal::None;
        }
    }
    return profiles.size() >= kMaxProfiles ? Refusal::Full : Refusal::None;
}

Profile Profiles::add(std::string_view name)
{
    if (check(name) != Refusal::None) {
        throw std::invalid_argument("a profile cannot be named \"" + std::string(name) + "\"");
    }
    auto profiles = list();
    for (auto& profile : profiles) {
        if (profile.name == name) {
            return profile;
        }
    }
    Value entry = area_->get(kEntry).isObject() ? area_->get(kEntry).deepCopy() : Value::object();
    // Ids come from the stored counter, not the list's size: with "next" at 4 the profile gets 4
    // and 5 is stored.
    Profile added{entry["next"].isNumber() ? entry["next"].toInt() : 1, std::string(name)};
    Dictionary item;
    item.set("id", added.id);
    item.set("name", added.name);
    if (!entry["list"].isArray()) {
        entry["list"] = Value::array();
    }
    entry["list"].asArray().push_back(Value(std::move(item)));
    entry["next"] = added.id + 1;
    area_->put(kEntry, std::move(entry));
    return added;
}

} // namespace portal::device
