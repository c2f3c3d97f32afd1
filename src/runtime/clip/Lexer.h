#pragma once
// Splits .clip text into lines of tokens and nests them by indentation. It takes any bytes: whatever
// it cannot read becomes a ClipError with the line, never a crash.

#include <string>
#include <string_view>
#include <vector>

namespace runtime::clip {

struct Token {
    enum class Kind { Word, Text, Setting };
    Kind kind = Kind::Word;
    // A word, the unquoted text, or a setting's value (unquoted when it was quoted).
    std::string text;
    // A setting's name.
    std::string key;
    bool quoted = false;
};

struct Line {
    int number = 0;
    int indent = 0;
    std::vector<Token> tokens;
    // The lines indented under this one.
    std::vector<Line> children;

    const std::string& keyword() const { return tokens.front().text; }
};

class Lexer {
public:
    // The top-level lines of a file, each with the lines indented under it. Blank and comment-only lines
    // are dropped. Throws ClipError on an unterminated quote or a tab in the indentation.
    static std::vector<Line> read(std::string_view source, const std::string& file);
};

} // namespace runtime::clip
