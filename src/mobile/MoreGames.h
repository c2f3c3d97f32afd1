#pragma once
// Opens a store page of further games, chosen by key from the table of the system.

#include <optional>
#include <string>

namespace mobile {

class RudAne;

class MoreGames {
public:
    static constexpr const char* kWindow = "_blank";

    // Android and Windows use the Android table, where a missing key takes its default key's page; every
    // other system uses the iOS table, where a missing key opens nothing.
    static void open(
        RudAne& ane, const std::optional<std::string>& iosKey, const std::optional<std::string>& androidKey);
};

} // namespace mobile
