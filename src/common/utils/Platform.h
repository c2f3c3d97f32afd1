#pragma once
// The names of the deployment platforms: the values SysSetting::platform takes.

#include <string_view>

namespace common::utils {

struct Platform {
    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view PC = "pc";
    static constexpr std::string_view MOBI = "mobi";
    static constexpr std::string_view ANDORID = "android";
    static constexpr std::string_view IOS = "ios";
};

} // namespace common::utils
