/*
 * parse() lets the nlohmann reader send its events to a Builder, which attaches each value to the
 * innermost open container; stringify() has a Writer walk the tree and append to one string. Both
 * keep a stack named open_ of the containers they are inside, and its size enforces the same depth
 * limit on both sides. The Builder stops the reader by returning false, or by throwing ParseError
 * for bad syntax. The Writer also uses its stack to indent lines and to find a container nested in
 * itself. Text is checked as UTF-8 when it is written.
 */
#include "runtime/core/Json.h"

#include "runtime/core/Convert.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace runtime::core::json {

namespace {

// Deeper nesting than this is refused: the tree is freed and written recursively.
constexpr std::size_t kMaxDepth = 512;
constexpr int kMaxIndent = 10;

// Builds a Value tree from the reader's events, without an intermediate document.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;

    bool null() override { return add(Value(nullptr)); }
    bool boolean(bool value) override { return add(Value(value)); }
    // A double holds whole numbers exactly up to 2^53; beyond that they are rounded, so
    // 9007199254740993 is read as 9007199254740992.
    bool number_integer(number_integer_t value) override { return add(Value(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return add(Value(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return add(Value(value)); }
    bool string(string_t& value) override { return add(Value(std::move(value))); }
    bool binary(binary_t& /*value*/) override { return false; } // not produced by JSON text
    bool start_object(std::size_t /*elements*/) override { return open(Value::object()); }
    bool key(string_t& value) override
    {
        // The key waits here until its value arrives. A nested container has its own entry on the
        // stack, so its keys do not disturb this one.
        open_.back().key = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(Value::array()); }
    bool end_array() override { return close(); }
    bool parse_error(
        std::size_t position, const std::string& /*lastToken*/, const nlohmann::detail::exception& error) override
    {
        // The reader counts the byte it stopped at from 1; its message opens with its own error code.
        std::string_view message = error.what();
        // Cuts the bracketed code off the front; a message without one is kept whole.
        if (auto end = message.find("] "); end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        // For "[1,]" the reader stops at the fourth byte and reports 4, so the error carries
        // offset 3. Throwing here leaves sax_parse() at once, and parse() does not see a result.
        throw ParseError(std::string(message), position > 0 ? position - 1 : 0);
    }

    // Tells a refusal for depth from other failures, since sax_parse() returns false for both.
    bool tooDeep = false;

private:
    struct Open {
        Value container;
        std::string key;
    };

    bool add(Value value)
    {
        // With no container open, this is the outermost value.
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().container.isArray()) {
            open_.back().container.asArray().push_back(std::move(value));
        } else {
            open_.back().container.asObject().set(open_.back().key, std::move(value));
        }
        return true;
    }
    bool open(Value container)
    {
        // 512 containers may be open at once; the 513th is refused before it is attached to
        // anything.
        if (open_.size() >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        // Attach before pushing: add() writes to the top of the stack, so the other order would
        // put the container into itself. The parent and the stack each hold a copy of the Value,
        // and the items added later reach the parent because both copies refer to the same
        // container.
        add(container);
        open_.push_back({std::move(container), {}});
        return true;
    }
    bool close()
    {
        // Nothing has to be handed to the parent here, because open() attached the container
        // already.
        open_.pop_back();
        return true;
    }

    std::vector<Open> open_;
};

bool continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Length of the valid UTF-8 sequence at text[i], or 0 with `broken` set to the bytes that belong to the
// broken one (at least 1), so that each broken sequence becomes one replacement character.
std::size_t sequenceLength(std::string_view text, std::size_t i, std::size_t& broken)
{
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        // Stray continuation bytes, the leads C0 and C1 that could only start overlong forms, and
        // everything above F4.
        broken = 1;
        return 0;
    }
    std::size_t good = 1;
    // Stops at the first byte that does not fit or at the end of the text. For E2 82 41 it accepts
    // 82 and stops at 41, so broken is 2: one replacement character is written and 41 is then read
    // on its own as "A". For ED A0 80 the second byte is already out of range, so each of the
    // three bytes is replaced separately.
    while (good < length && i + good < text.size()) {
        auto byte = static_cast<unsigned char>(text[i + good]);
        // Only the second byte has a range that depends on the lead.
        bool fits = good == 1 ? byte >= low && byte <= high : continuation(byte);
        if (!fits) {
            break;
        }
        ++good;
    }
    if (good == length) {
        return length;
    }
    broken = good;
    return 0;
}

void writeString(std::string& out, std::string_view text)
{
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test below
        // without this cast.
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4U];
                    out += kHex[byte & 0xFU];
                } else {
                    out += static_cast<char>(byte);
                }
            }
            ++i;
            continue;
        }
        std::size_t broken = 0;
        std::size_t length = sequenceLength(text, i, broken);
        if (length == 0) {
            out += kReplacement;
            // broken is at least 1, so the loop moves on even over bad bytes.
            i += broken;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

class Writer {
public:
    // An indent of 50 is taken as 10 and a negative one as 0. An empty gap_ means that everything
    // goes on one line.
    explicit Writer(int indent)
        : gap_(static_cast<std::size_t>(std::clamp(indent, 0, kMaxIndent)), ' ')
    {
    }

    std::string out;

    void write(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Boolean:
            out += value.asBoolean() ? "true" : "false";
            break;
        case Value::Type::Number: {
            double number = value.asNumber();
            out += std::isfinite(number) ? convert::numberToString(number) : "null";
            break;
        }
        case Value::Type::String:
            writeString(out, value.asString());
            break;
        case Value::Type::List:
            writeArray(value);
            break;
        case Value::Type::Map:
            writeObject(value);
            break;
        // Undefined gets here as an array item or as the outermost value; writeObject() drops
        // undefined members before they are written.
        case Value::Type::Undefined:
        case Value::Type::Null:
        case Value::Type::Reference:
            out += "null";
            break;
        }
    }

private:
    // Deeper than parse() reads back, and deep enough to run out of stack; an empty list counts too.
    void checkDepth() const
    {
        if (open_.size() >= kMaxDepth) {
            throw std::invalid_argument(
                "a value nested deeper than " + std::to_string(kMaxDepth) + " levels cannot be written as JSON");
        }
    }
    void enter(const void* container)
    {
        // open_ holds the path from the outermost container down to this one, not everything seen
        // so far. A container that appears twice side by side is therefore written twice, and only
        // one found among its own ancestors is an error.
        if (std::find(open_.begin(), open_.end(), container) != open_.end()) {
            throw std::invalid_argument("a value that contains itself cannot be written as JSON");
        }
        open_.push_back(container);
    }
    void newline()
    {
        if (gap_.empty()) {
            return;
        }
        out += '\n';
        // The depth of the stack is the indentation, so callers choose the level by when they push
        // and pop.
        for (std::size_t level = 0; level < open_.size(); ++level) {
            out += gap_;
        }
    }

    void writeArray(const Value& value)
    {
        checkDepth();
        const Array& items = value.asArray();
        if (items.empty()) {
            out += "[]";
            return;
        }
        enter(&items);
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            newline();
            write(items[i]);
        }
        // Popping before the line break puts the bracket one level further out than the items.
        // With an indent of 2, the 2 in [1,[2]] is written at depth 2 after four spaces, and its
        // closing bracket at depth 1 after two.
        open_.pop_back();
        newline();
        out += ']';
    }

    void writeObject(const Value& value)
    {
        checkDepth();
        const Dictionary& members = value.asObject();
        enter(&members);
        out += '{';
        bool first = true;
        for (const auto& [key, member] : members) {
            // Skipped before the comma is decided, so {a: undefined, b: 1} gives {"b":1} with no
            // stray comma.
            if (member.isUndefined()) {
                continue;
            }
            if (!first) {
                out += ',';
            }
            first = false;
            newline();
            writeString(out, key);
            out += gap_.empty() ? ":" : ": ";
            write(member);
        }
        open_.pop_back();
        // No member was written, either because there are none or because all are undefined, so
        // the braces stay together as {}.
        if (!first) {
            newline();
        }
        out += '}';
    }

    std::string gap_;
    std::vector<const void*> open_;
};

} // namespace

Value parse(std::string_view text)
{
    Builder builder;
    // The reader is strict by default: text left over after the value is reported as a parse
    // error.
    bool done = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    // Must come before the test of done, which is false in this case too and would give the less
    // exact message.
    if (builder.tooDeep) {
        throw ParseError("JSON nested deeper than " + std::to_string(kMaxDepth) + " levels", 0);
    }
    if (!done) {
        throw ParseError("not JSON", 0);
    }
    return builder.root;
}

std::string stringify(const Value& value, int indent)
{
    Writer writer(indent);
    writer.write(value);
    // A member is not moved on return by itself; without std::move the whole text would be copied.
    return std::move(writer.out);
}

} // namespace runtime::core::json
