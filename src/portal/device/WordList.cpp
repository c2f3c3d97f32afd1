/*
 * Finds forbidden words by folding both the listed words and the name to the same form and
 * searching for one inside the other. read checks the file's content before building the list, so
 * a bad item rejects the whole file.
 */
#include "portal/device/WordList.h"

#include "runtime/core/Json.h"
#include "runtime/text/Utf8.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace portal::device {

WordList::WordList(const std::vector<std::string>& words)
{
    for (const auto& word : words) {
        auto folded = fold(word);
        // A word of blanks alone folds to nothing, and an empty text is found in every name, so it
        // is left out. The two vectors grow together to keep their indexes paired.
        if (!folded.empty()) {
            words_.push_back(std::move(folded));
            texts_.push_back(word);
        }
    }
}

WordList WordList::read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("the word list " + file.string() + " cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    runtime::core::Value list;
    try {
        list = runtime::core::json::parse(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error("the word list " + file.string() + " is not JSON: " + e.what());
    }
    if (!list.isArray()) {
        throw std::runtime_error("the word list " + file.string() + " is not a list");
    }
    std::vector<std::string> words;
    for (const auto& item : list.asArray()) {
        if (!item.isString()) {
            throw std::runtime_error("the word list " + file.string() + " holds a value that is not a text");
        }
        words.push_back(item.asString());
    }
    return WordList(words);
}

std::string WordList::find(std::string_view name) const
{
    const auto folded = fold(name);
    // List order decides, not place in the name: with "b" listed before "a", the name "ab" gives
    // "b", spelt as listed.
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (folded.find(words_[i]) != std::u32string::npos) {
            return texts_[i];
        }
    }
    return "";
}

std::u32string WordList::fold(std::string_view text)
{
    std::u32string folded;
    for (char32_t c : runtime::text::Utf8::decode(text)) {
        if (c == U' ' || c == U'\t' || c == U'\u3000') {
            continue;
        }
        // Only A to Z change case; other characters are compared as they are.
        folded.push_back(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    }
    return folded;
}

} // namespace portal::device
