#pragma once
// Folds the regional Chinese language codes into the two the game's texts know, or into one.

#include <string>
#include <string_view>

namespace mobile {

class LanguageFolding {
public:
    // By script: "zh-SG" and "zh-CN" to "zh-CN", "zh-HK", "zh-MO" and "zh-TW" to "zh-TW"; with `intoOne`
    // all five to "zh-CN". Every other code, in any case, passes unchanged.
    static std::string fold(const std::string& code, bool intoOne)
    {
        static constexpr std::string_view kSimplified[] = {"zh-SG", "zh-CN"};
        static constexpr std::string_view kTraditional[] = {"zh-HK", "zh-MO", "zh-TW"};
        for (auto simplified : kSimplified) {
            if (code == simplified) {
                return "zh-CN";
            }
        }
        for (auto traditional : kTraditional) {
            if (code == traditional) {
                return intoOne ? "zh-CN" : "zh-TW";
            }
        }
        return code;
    }
};

} // namespace mobile
