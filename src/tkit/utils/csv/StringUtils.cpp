/*
 * Counts tokens and trims text by plain scans over string views. The trims without a list pass on
 * one shared default list, and trimming both ends runs the left trim and then the right one. Trim
 * results are new strings, so they don't depend on the caller's buffer.
 */
#include "tkit/utils/csv/StringUtils.h"

#include <algorithm>

namespace tkit::utils::csv {

namespace {

// A character is trimmed when it, as a one-character text, is an entry of the list.
bool listed(char c, const StringUtils::TokenList& charList)
{
    return std::any_of(
        charList.begin(), charList.end(), [c](const std::string& token) { return token.size() == 1 && token[0] == c; });
}

} // namespace

std::size_t StringUtils::count(
    std::string_view haystack, std::string_view needle, std::size_t offset, std::size_t length)
{
    // `length` is an end position, not a size: offset 2 and length 5 cover bytes 2 to 4. Both ends
    // are clamped to the text, so the substr below can't throw.
    std::size_t end = length == 0 ? haystack.size() : std::min(length, haystack.size());
    std::size_t start = std::min(offset, haystack.size());
    if (start > end) {
        std::swap(start, end); // a start past the end position cuts the stretch between them
    }
    // An empty needle would be found at the same place again and again, since the search moves on
    // by the needle's size, and the loop below would never end.
    if (needle.empty()) {
        return 0;
    }
    const std::string_view stretch = haystack.substr(start, end - start);
    std::size_t found = 0;
    // Resuming behind the whole match keeps matches apart: "aa" occurs once in "aaa".
    for (std::size_t at = stretch.find(needle); at != std::string_view::npos;
         at = stretch.find(needle, at + needle.size())) {
        ++found;
    }
    return found;
}

const StringUtils::TokenList& StringUtils::defaultTrimList()
{
    static const TokenList list = [] {
        TokenList all = WHITESPACE_TOKENS;
        all.insert(all.end(), NEWLINE_TOKENS.begin(), NEWLINE_TOKENS.end());
        return all;
    }();
    return list;
}

std::string StringUtils::trim(std::string_view str) { return trim(str, defaultTrimList()); }

std::string StringUtils::trim(std::string_view str, const TokenList& charList)
{
    return trimRight(trimLeft(str, charList), charList);
}

std::string StringUtils::trimLeft(std::string_view str) { return trimLeft(str, defaultTrimList()); }

std::string StringUtils::trimLeft(std::string_view str, const TokenList& charList)
{
    std::size_t first = 0;
    while (first < str.size() && listed(str[first], charList)) {
        ++first;
    }
    return std::string(str.substr(first));
}

std::string StringUtils::trimRight(std::string_view str) { return trimRight(str, defaultTrimList()); }

std::string StringUtils::trimRight(std::string_view str, const TokenList& charList)
{
    std::size_t end = str.size();
    // Testing `end > 0` first keeps `end - 1` from wrapping on an empty or fully trimmed text.
    while (end > 0 && listed(str[end - 1], charList)) {
        --end;
    }
    return std::string(str.substr(0, end));
}

} // namespace tkit::utils::csv
