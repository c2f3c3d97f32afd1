#pragma once
// The dialog box's mark-up as the checker reads it: a text whose variables are replaced, cut into pieces
// at its brackets, and a piece read as a tag with its value or as plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contentcheck {

class StoryMarkup {
public:
    enum class Tag { Color, Size, Align, ColorEnd, SizeEnd, AlignEnd, Wait, L, Cm, R, Show, Hide };

    struct Piece {
        // Set for a tag; then value is everything after the piece's first "=".
        std::optional<Tag> tag;
        std::string value;
        // A plain piece's text, whole.
        std::string text;
    };

    // "]" counts as "[", "[[" as one "["; an empty last piece is dropped, then an empty first one.
    static std::vector<std::string> split(std::string_view text);
    static Piece read(std::string_view piece);
};

} // namespace contentcheck
