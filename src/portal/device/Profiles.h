#pragma once
// The players of this device: profiles with a name and no password, in the order they were added.

#include "portal/device/PortalArea.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace portal::device {

struct Profile {
    int id = 0;
    std::string name;

    bool operator==(const Profile&) const = default;
};

class Profiles {
public:
    static constexpr std::size_t kMaxProfiles = 6;
    // In characters.
    static constexpr std::size_t kMaxNameLength = 10;

    // What is wrong with a name for a new profile.
    enum class Refusal { None, Empty, TooLong, Full };

    explicit Profiles(std::shared_ptr<PortalArea> area);

    std::vector<Profile> list() const;
    std::optional<Profile> find(int id) const;
    // A name is taken as typed; an existing name is no refusal, since adding it picks that profile.
    Refusal check(std::string_view name) const;
    // The profile of that name, added when there is none. Throws std::invalid_argument for a refused
    // name, StorageError when the profile cannot be stored.
    Profile add(std::string_view name);

private:
    std::shared_ptr<PortalArea> area_;
};

} // namespace portal::device
