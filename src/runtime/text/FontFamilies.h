#pragma once
// Maps the face names that content is authored with ("宋体", "微软雅黑", "Arial", "_sans", …) to the
// families installed with the games, and picks the CJK family whose glyph forms fit the language.

#include <string>
#include <string_view>

namespace runtime::text {

class FontFamilies {
public:
    enum class Style { Sans, Serif, Mono };

    // The comma-separated family list Pango gets for a face under a language tag: the Latin family,
    // then the CJK family of the language, then families for scripts the first two lack.
    static std::string resolve(std::string_view face, std::string_view language);
    static Style styleOf(std::string_view face);
    // "SC", "TC", "HK", "JP" or "KR": which regional CJK family a language tag wants.
    static std::string_view cjkRegion(std::string_view language);
};

} // namespace runtime::text
