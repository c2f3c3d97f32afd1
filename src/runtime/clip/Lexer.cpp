/*
 * Turns the text of a .clip file into a tree of lines in one pass. Lexer::read cuts the source at
 * newlines, measures each line's indentation and hands the rest to tokenize, which calls
 * readQuoted for quoted text. Lines that yield no token vanish; the others hang under the nearest
 * earlier line with a smaller indentation. A ClipError from any step ends the read, so no partial
 * tree comes back.
 */
#include "runtime/clip/Lexer.h"

#include "runtime/clip/ClipError.h"

namespace runtime::clip {

namespace {

// Deeper than any statement can nest; it keeps hostile input from building deep trees.
constexpr std::size_t kMaxNesting = 8;

// The carriage return counts as space, so lines that end in CRLF need no handling of their own.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads a quoted text starting at the opening quote; moves `at` past the closing one.
std::string readQuoted(std::string_view line, std::size_t& at, const std::string& file, int number)
{
    std::string text;
    ++at;
    while (at < line.size()) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return text;
        }
        // Only a quote or a second backslash can be escaped. Any other backslash stays in the
        // text, so "C:\dir" keeps its own.
        if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) {
            text += line[at + 1];
            at += 2;
            continue;
        }
        text += c;
        ++at;
    }
    throw ClipError(file, number, "unterminated quoted text");
}

std::vector<Token> tokenize(std::string_view line, const std::string& file, int number)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (isSpace(line[at])) {
            ++at;
            continue;
        }
        // A # opens a comment only where a token would start and only before a space or the line's
        // end, so #ff0000 is still a word.
        if (line[at] == '#' && (at + 1 == line.size() || isSpace(line[at + 1]))) {
            break; // a comment
        }
        Token token;
        if (line[at] == '"') {
            token.kind = Token::Kind::Text;
            token.quoted = true;
            token.text = readQuoted(line, at, file, number);
            tokens.push_back(std::move(token));
            continue;
        }
        std::size_t start = at;
        while (at < line.size() && isNameChar(line[at])) {
            ++at;
        }
        // x=5 becomes a setting with key x and text 5, and x= one with empty text. a-b=5 stays a
        // word, because - is no name character.
        if (at > start && at < line.size() && line[at] == '=') {
            token.kind = Token::Kind::Setting;
            token.key = std::string(line.substr(start, at - start));
            ++at;
            if (at < line.size() && line[at] == '"') {
                token.quoted = true;
                token.text = readQuoted(line, at, file, number);
                tokens.push_back(std::move(token));
                continue;
            }
            start = at;
        }
        while (at < line.size() && !isSpace(line[at])) {
            if (line[at] == '"') {
                throw ClipError(file, number, "a quote inside a word");
            }
            ++at;
        }
        token.text = std::string(line.substr(start, at - start));
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace

std::vector<Line> Lexer::read(std::string_view source, const std::string& file)
{
    std::vector<Line> top;
    // The chain of open statements, outermost first; each is the last child of the one before.
    std::vector<Line*> open;
    int number = 0;
    std::size_t at = 0;
    while (at <= source.size()) {
        std::size_t end = source.find('\n', at);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view text = source.substr(at, end - at);
        at = end + 1;
        ++number;

        std::size_t indent = 0;
        while (indent < text.size() && (text[indent] == ' ' || text[indent] == '\t')) {
            if (text[indent] == '\t') {
                throw ClipError(file, number, "a tab in the indentation (indent with spaces)");
            }
            ++indent;
        }
        Line line;
        line.number = number;
        line.indent = static_cast<int>(indent);
        line.tokens = tokenize(text.substr(indent), file, number);
        if (line.tokens.empty()) {
            continue;
        }
        if (line.tokens.front().kind != Token::Kind::Word) {
            throw ClipError(file, number, "a line must start with a keyword");
        }
        // Closes every statement that cannot be the parent. With indents 0, 4, 2 the third line
        // closes the second and becomes a child of the first.
        while (!open.empty() && open.back()->indent >= line.indent) {
            open.pop_back();
        }
        if (open.size() >= kMaxNesting) {
            throw ClipError(file, number, "indented too deeply");
        }
        std::vector<Line>& siblings = open.empty() ? top : open.back()->children;
        // Growing this vector may move its elements, but any open statement among them was popped
        // above, so the pointers left in `open` stay valid.
        siblings.push_back(std::move(line));
        open.push_back(&siblings.back());
    }
    return top;
}

} // namespace runtime::clip
