/*
 * Turns a dialog text into pieces by treating both brackets as one mark and cutting there, then
 * looks a piece's key up in a fixed table to tell a tag from plain text.
 */
#include "StoryMarkup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace contentcheck {

namespace {

using Tag = StoryMarkup::Tag;

constexpr std::array<std::pair<std::string_view, Tag>, 12> kTags{{{"color", Tag::Color}, {"size", Tag::Size},
    {"align", Tag::Align}, {"colorEnd", Tag::ColorEnd}, {"sizeEnd", Tag::SizeEnd}, {"alignEnd", Tag::AlignEnd},
    {"wait", Tag::Wait}, {"l", Tag::L}, {"cm", Tag::Cm}, {"r", Tag::R}, {"show", Tag::Show}, {"hide", Tag::Hide}}};

} // namespace

std::vector<std::string> StoryMarkup::split(std::string_view text)
{
    std::string single;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool bracket = text[at] == '[' || text[at] == ']';
        single += bracket ? '[' : text[at];
        // Two brackets in a row, of either kind, make one cut: "[l][r]" becomes "[l[r[" and gives
        // "l" and "r" with no empty piece between them.
        if (bracket && at + 1 < text.size() && (text[at + 1] == '[' || text[at + 1] == ']')) {
            ++at;
        }
    }
    std::vector<std::string> pieces;
    for (std::size_t from = 0;;) {
        std::size_t at = single.find('[', from);
        pieces.push_back(single.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            break;
        }
        from = at + 1;
    }
    if (!pieces.empty() && pieces.back().empty()) {
        pieces.pop_back();
    }
    // The list may be empty by now: an empty text gives one empty piece, which was just dropped.
    if (!pieces.empty() && pieces.front().empty()) {
        pieces.erase(pieces.begin());
    }
    return pieces;
}

StoryMarkup::Piece StoryMarkup::read(std::string_view piece)
{
    Piece read;
    // Without "=" the whole piece is the key. "size=20" gives the key "size" and the value "20";
    // an unknown key leaves the piece whole as text, its "=" included.
    const std::size_t equals = piece.find('=');
    const std::string_view key = piece.substr(0, equals);
    auto tag = std::find_if(kTags.begin(), kTags.end(), [&](const auto& named) { return named.first == key; });
    if (tag == kTags.end()) {
        read.text = std::string(piece);
        return read;
    }
    read.tag = tag->second;
    if (equals != std::string_view::npos) {
        read.value = std::string(piece.substr(equals + 1));
    }
    return read;
}

} // namespace contentcheck
