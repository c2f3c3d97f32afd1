#pragma once
// The sixteen languages of the escape game in the order of their buttons, and the frame that each
// language clip shows for a code.

#include <array>
#include <string_view>

namespace escape {

struct Languages {
    static constexpr std::size_t kCount = 16;
    static constexpr std::array<std::string_view, kCount> kCodes = {
        "en", "pt", "zh-CN", "es", "tr", "ar", "de", "fr", "it", "ru", "th", "id", "vi", "ja", "ko", "zh-TW"};
    // The clip of four frames draws the first four languages.
    static constexpr int kShortListFrames = 4;

    // The code's place in the button order, from 1; 0 for a code outside the sixteen.
    static constexpr int position(std::string_view code)
    {
        for (std::size_t i = 0; i < kCount; ++i) {
            if (kCodes[i] == code) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    // The frame of the clip with one frame per language; the English frame for any other code.
    static constexpr int fullListFrame(std::string_view code) { return position(code) == 0 ? 1 : position(code); }
    // The frame of the clip of four languages.
    static constexpr int shortListFrame(std::string_view code)
    {
        int at = position(code);
        return at >= 1 && at <= kShortListFrames ? at : 1;
    }
};

} // namespace escape
