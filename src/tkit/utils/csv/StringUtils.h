#pragma once
// The token count and the trimming that the CSV reader rests on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tkit::utils::csv {

class StringUtils {
public:
    using TokenList = std::vector<std::string>;

    static inline const TokenList NEWLINE_TOKENS{"\n", "\r"};
    static inline const TokenList WHITESPACE_TOKENS{" ", "\t"};

    // The non-overlapping occurrences of `needle`, from left to right, in the stretch of `haystack` from
    // `offset` up to the end position `length` (0: the end of the text). An empty needle occurs nowhere.
    static std::size_t count(
        std::string_view haystack, std::string_view needle, std::size_t offset = 0, std::size_t length = 0);

    // Without a list, blanks, tabs, line feeds and carriage returns are trimmed.
    static std::string trim(std::string_view str);
    static std::string trim(std::string_view str, const TokenList& charList);
    static std::string trimLeft(std::string_view str);
    static std::string trimLeft(std::string_view str, const TokenList& charList);
    static std::string trimRight(std::string_view str);
    static std::string trimRight(std::string_view str, const TokenList& charList);

    // Whitespace tokens, then newline tokens: the list the three trims use when given none.
    static const TokenList& defaultTrimList();
};

} // namespace tkit::utils::csv
