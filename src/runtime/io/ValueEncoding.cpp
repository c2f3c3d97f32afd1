/*
 * Turns a tree of values into tagged bytes and back. Writer walks the tree depth first, putting a
 * tag before each value and a count before the items of a list or map. readValue() mirrors that
 * layout, so a change on one side needs the same change on the other. Both entry points hold the
 * buffer in big-endian order for the length of the call.
 */
#include "runtime/io/ValueEncoding.h"

#include "runtime/io/ByteArray.h"
#include "runtime/io/IOError.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace runtime::io {

namespace {

// These numbers are the stored form: changing one makes bytes written earlier read as something
// else.
enum Tag : std::uint8_t {
    kUndefined = 0,
    kNull = 1,
    kFalse = 2,
    kTrue = 3,
    kDouble = 4,
    kInteger = 5, // a non-negative whole number as a varint: counters and ids take a byte or two
    kString = 6,
    kArray = 7,
    kObject = 8,
};

// Bounds the recursion of readValue(). The outermost value has depth 0, so depth 512 is still read
// and 513 throws.
constexpr std::size_t kMaxDepth = 512;
// 2^53 - 1: up to here a double holds every whole number exactly, so the trip through an integer
// loses nothing.
constexpr double kMaxSafeInteger = 9007199254740991.0;
constexpr unsigned kVarintBits = 7;
constexpr std::uint8_t kVarintMore = 0x80;
constexpr std::uint8_t kVarintPayload = 0x7F;
// The shift of the tenth byte, 9 * 7; an eleventh is refused.
constexpr unsigned kMaxVarintShift = 63;

// The low seven bits go first, and the top bit marks that another byte follows. 300 becomes 0xAC
// 0x02: 300 & 0x7F is 0x2C, with the mark 0xAC, and 300 >> 7 is 2. Zero still takes one byte.
void writeVarint(ByteArray& out, std::uint64_t value)
{
    while (value >= kVarintMore) {
        out.writeByte(static_cast<int>((value & kVarintPayload) | kVarintMore));
        value >>= kVarintBits;
    }
    out.writeByte(static_cast<int>(value));
}

std::uint64_t readVarint(ByteArray& in)
{
    std::uint64_t value = 0;
    for (unsigned shift = 0;; shift += kVarintBits) {
        if (shift > kMaxVarintShift) {
            throw IOError("encoded value: a length runs past 64 bits");
        }
        std::uint8_t byte = in.readUnsignedByte();
        // Widened before the shift, which soon passes the width of an int. 0xAC 0x02 gives 0x2C +
        // (2 << 7) = 300.
        value |= static_cast<std::uint64_t>(byte & kVarintPayload) << shift;
        if ((byte & kVarintMore) == 0) {
            return value;
        }
    }
}

void writeText(ByteArray& out, std::string_view text)
{
    // The length counts bytes, not characters, which is what readText() compares with the bytes
    // left.
    writeVarint(out, text.size());
    out.writeUTFBytes(text);
}

std::string readText(ByteArray& in)
{
    std::uint64_t length = readVarint(in);
    if (length > in.bytesAvailable()) {
        throw std::out_of_range("encoded value: a text runs past the end");
    }
    return in.readUTFBytes(static_cast<std::size_t>(length));
}

// A count of items, each of which takes at least one byte, so garbage cannot ask for a huge array.
std::size_t readCount(ByteArray& in)
{
    std::uint64_t count = readVarint(in);
    // With 3 bytes left, a count of 4 is refused before anything is reserved. A map entry takes at
    // least two bytes, its key's length and its value's tag, so for maps the bound is looser.
    if (count > in.bytesAvailable()) {
        throw std::out_of_range("encoded value: more items than bytes");
    }
    return static_cast<std::size_t>(count);
}

bool wholeNumber(double number)
{
    // NaN fails the first test, as it equals nothing; infinity passes it but fails the range. The
    // sign bit is tested because -0 == 0, and an integer would lose the sign.
    return std::trunc(number) == number && std::fabs(number) <= kMaxSafeInteger && !std::signbit(number);
}

class Writer {
public:
    explicit Writer(ByteArray& out)
        : out_(out)
    {
    }

    void write(const core::Value& value)
    {
        using Type = core::Value::Type;
        switch (value.type()) {
        case Type::Undefined:
            out_.writeByte(kUndefined);
            break;
        case Type::Null:
        // References have no encoded form of their own and come back as null.
        case Type::Reference:
            out_.writeByte(kNull);
            break;
        case Type::Boolean:
            out_.writeByte(value.asBoolean() ? kTrue : kFalse);
            break;
        case Type::Number:
            writeNumber(value.asNumber());
            break;
        case Type::String:
            out_.writeByte(kString);
            writeText(out_, value.asString());
            break;
        case Type::List:
            enter(&value.asArray());
            out_.writeByte(kArray);
            writeVarint(out_, value.asArray().size());
            for (const core::Value& item : value.asArray()) {
                write(item);
            }
            open_.pop_back();
            break;
        case Type::Map:
            enter(&value.asObject());
            out_.writeByte(kObject);
            writeVarint(out_, value.asObject().size());
            for (const auto& [key, member] : value.asObject()) {
                // A key is bare text without a tag, since nothing else can stand here.
                writeText(out_, key);
                write(member);
            }
            open_.pop_back();
            break;
        }
    }

private:
    // Negative and fractional numbers, and -0, go as doubles.
    void writeNumber(double number)
    {
        if (wholeNumber(number)) {
            out_.writeByte(kInteger);
            writeVarint(out_, static_cast<std::uint64_t>(number));
        } else {
            out_.writeByte(kDouble);
            out_.writeDouble(number);
        }
    }
    // open_ holds the containers from the root down to the current one, and write() pops each
    // after its last member. A list that appears twice side by side is therefore written twice;
    // only one met again inside itself throws.
    void enter(const void* container)
    {
        if (std::find(open_.begin(), open_.end(), container) != open_.end()) {
            throw std::invalid_argument("a value that contains itself cannot be encoded");
        }
        open_.push_back(container);
    }

    ByteArray& out_;
    std::vector<const void*> open_;
};

core::Value readValue(ByteArray& in, std::size_t depth)
{
    if (depth > kMaxDepth) {
        throw IOError("encoded value: nested too deeply");
    }
    std::uint8_t tag = in.readUnsignedByte();
    switch (tag) {
    case kUndefined:
        return {};
    case kNull:
        return nullptr;
    case kFalse:
        return false;
    case kTrue:
        return true;
    case kDouble:
        return in.readDouble();
    case kInteger:
        return static_cast<double>(readVarint(in));
    case kString:
        return readText(in);
    case kArray: {
        std::size_t count = readCount(in);
        core::Array items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            items.push_back(readValue(in, depth + 1));
        }
        return items;
    }
    case kObject: {
        std::size_t count = readCount(in);
        core::Dictionary members;
        for (std::size_t i = 0; i < count; ++i) {
            // Read in its own statement because C++ does not fix the order in which arguments are
            // evaluated, and the key's bytes come before the value's.
            std::string key = readText(in);
            members.set(key, readValue(in, depth + 1));
        }
        return members;
    }
    default:
        throw IOError("encoded value: unknown tag " + std::to_string(tag));
    }
}

// The form is fixed big-endian whatever order the buffer is set to.
class BigEndianScope {
public:
    explicit BigEndianScope(ByteArray& bytes)
        : bytes_(bytes)
        , saved_(bytes.endian())
    {
        bytes_.setEndian(Endian::Big);
    }
    // Runs when a read or write throws as well, so the caller gets its own byte order back either
    // way.
    ~BigEndianScope() { bytes_.setEndian(saved_); }
    BigEndianScope(const BigEndianScope&) = delete;
    BigEndianScope& operator=(const BigEndianScope&) = delete;

private:
    ByteArray& bytes_;
    Endian saved_;
};

} // namespace

void ValueEncoding::write(ByteArray& out, const core::Value& value)
{
    BigEndianScope order(out);
    Writer(out).write(value);
}

// Reads one value and leaves the position just after it, so values written back to back can be
// read in turn.
core::Value ValueEncoding::read(ByteArray& in)
{
    BigEndianScope order(in);
    std::size_t start = in.position();
    try {
        return readValue(in, 0);
    } catch (...) {
        in.setPosition(start); // a failed read moves nothing
        throw;
    }
}

} // namespace runtime::io
