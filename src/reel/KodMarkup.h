#pragma once
// The dialog text mark-up without any display: a text cut into pieces at its square brackets, a piece read
// as a tag with its value or as plain text, and plain text cut into the characters a reader sees, the
// steps in which it is typed. The dialog box runs what this reads; the content checker reads stories
// with it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reel {

class KodMarkup {
public:
    enum class Tag { Color, Size, Align, ColorEnd, SizeEnd, AlignEnd, Wait, L, Cm, R, Show, Hide };

    struct Piece {
        // Set for a tag; then value is everything after the piece's first "=" (empty without one).
        std::optional<Tag> tag;
        std::string value;
        // A plain piece's text, whole, "=" and all.
        std::string text;
    };

    // The pieces of a text whose variables are already replaced: "]" counts as "[", and "[[" as one
    // "[" (read left to right, so three in a row leave two); the text is cut at every "[", an empty last
    // piece is dropped, then an empty first one. Empty pieces in between stay.
    static std::vector<std::string> split(std::string_view text);
    // A piece whose text before its first "=" names a tag is that tag; any other piece is plain text.
    static Piece read(std::string_view piece);
    static std::optional<Tag> tagNamed(std::string_view name);
    static std::string_view nameOf(Tag tag);

    // The text's characters as a reader sees them, each as UTF-8: a character with the combining marks,
    // variation selectors and joined characters that follow it, a flag's two letters, a Korean syllable's
    // letters, CR with LF. Ill-formed bytes come out as U+FFFD, one per broken sequence.
    static std::vector<std::string> characters(std::string_view text);
};

} // namespace reel
