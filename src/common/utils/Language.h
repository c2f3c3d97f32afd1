#pragma once
// The codes of the text languages: the values SysSetting::lang takes.

#include <string_view>

namespace common::utils {

struct Language {
    static constexpr std::string_view SimplifiedChinese = "chs";
    static constexpr std::string_view TraditionalChinese = "cht";
    static constexpr std::string_view English = "en";
    static constexpr std::string_view Japanese = "ja";
};

} // namespace common::utils
