#pragma once
// The words a name may not contain, read from a JSON list of texts. A word is found anywhere inside a
// name, with Latin letters matched in either case and blanks in the name skipped, so "B a d" holds "bad".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace portal::device {

class WordList {
public:
    explicit WordList(const std::vector<std::string>& words);

    // Throws std::runtime_error naming the file when it is missing or not a JSON list of texts.
    static WordList read(const std::filesystem::path& file);

    // The first listed word inside the name, or "" when there is none.
    std::string find(std::string_view name) const;

private:
    static std::u32string fold(std::string_view text);

    std::vector<std::u32string> words_;
    std::vector<std::string> texts_;
};

} // namespace portal::device
