/*
 * Checks the byte buffer through its public calls, mostly by writing values, moving the position
 * back and reading them again. Reads and writes share one position, so the expected results depend
 * on the order of calls in each test. The later tests cover compression and whole object trees,
 * then feed both with damaged input. Failures have to leave the buffer as it was, which the tests
 * check through its position, length or bytes.
 */
#include "runtime/io/ByteArray.h"
#include "runtime/io/IOError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace runtime;
using io::ByteArray;
using io::Endian;

namespace {

// Runs one write on a fresh buffer, so the result holds that write's bytes and nothing else. It
// returns a vector by value because the buffer ends with the call.
std::vector<std::uint8_t> written(Endian endian, const std::function<void(ByteArray&)>& write)
{
    ByteArray bytes;
    bytes.setEndian(endian);
    write(bytes);
    return bytes.bytes();
}

} // namespace

TEST(ByteArray, NumbersInBothByteOrders)
{
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(written(Endian::Big, [](ByteArray& b) { b.writeInt(0x01020304); }), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(written(Endian::Little, [](ByteArray& b) { b.writeInt(0x01020304); }), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(written(Endian::Big, [](ByteArray& b) { b.writeShort(0x1FFFF); }), (Bytes{0xFF, 0xFF}))
        << "a short keeps its low 16 bits";
    // As an IEEE double 1.0 is 0x3FF0000000000000, and as a float it is 0x3F800000, so the
    // little-endian float below ends in 0x80, 0x3F.
    EXPECT_EQ(written(Endian::Big, [](ByteArray& b) { b.writeDouble(1.0); }), (Bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(written(Endian::Little, [](ByteArray& b) { b.writeFloat(1.0F); }), (Bytes{0, 0, 0x80, 0x3F}));

    // The reads must follow the order of the writes, since the caller picks the type of each read.
    // The negative values check sign extension, and 0.5 is exact in a float, so plain equality
    // holds.
    for (Endian endian : {Endian::Big, Endian::Little}) {
        ByteArray bytes;
        bytes.setEndian(endian);
        bytes.writeBoolean(true);
        bytes.writeByte(-2);
        bytes.writeShort(-3);
        bytes.writeInt(-4);
        bytes.writeUnsignedInt(0xFFFFFFF0U);
        bytes.writeFloat(0.5F);
        bytes.writeDouble(-1e300);
        bytes.setPosition(0);
        EXPECT_TRUE(bytes.readBoolean());
        EXPECT_EQ(bytes.readByte(), -2);
        EXPECT_EQ(bytes.readShort(), -3);
        EXPECT_EQ(bytes.readInt(), -4);
        EXPECT_EQ(bytes.readUnsignedInt(), 0xFFFFFFF0U);
        EXPECT_EQ(bytes.readFloat(), 0.5F);
        EXPECT_EQ(bytes.readDouble(), -1e300);
        // Nothing left over means that each read took as many bytes as its write put in.
        EXPECT_EQ(bytes.bytesAvailable(), 0U);
    }
}

TEST(ByteArray, WritesOverwriteAndGrowFromThePosition)
{
    ByteArray bytes;
    bytes.writeUTFBytes("abcdef");
    bytes.setPosition(4);
    // Two of the three letters replace "ef" and the third makes the buffer grow from 6 to 7 bytes.
    bytes.writeUTFBytes("XYZ");
    EXPECT_EQ(bytes.toString(), "abcdXYZ");
    // A position past the end is allowed and changes no length by itself. The write then fills
    // offsets 7 and 8 with zeros and puts its byte at 9.
    bytes.setPosition(9);
    bytes.writeByte('!');
    EXPECT_EQ(bytes.length(), 10U) << "writing past the end pads with zeros";
    EXPECT_EQ(bytes.bytes()[7], 0);
    // Shortening pulls the position back from 10 to the new end, so the next write appends at
    // offset 2.
    bytes.setLength(2);
    EXPECT_EQ(bytes.position(), 2U);
    // Source and target are the same storage, which has to grow from 2 to 4 bytes during the call,
    // so the copy must survive a reallocation.
    bytes.writeBytes(bytes, 0, 2);
    EXPECT_EQ(bytes.toString(), "abab") << "a buffer can copy from itself";
}

TEST(ByteArray, ReadingPastTheEndThrowsAndMovesNothing)
{
    ByteArray bytes;
    bytes.writeShort(7);
    bytes.writeByte(1);
    // The buffer holds 00 07 01. From position 1 two bytes remain, too few for an int or for three
    // bytes of text.
    bytes.setPosition(1);
    EXPECT_THROW(bytes.readInt(), std::out_of_range);
    EXPECT_EQ(bytes.position(), 1U);
    EXPECT_THROW(bytes.readUTFBytes(3), std::out_of_range);
    // Read as a text, the short 7 is the length prefix. The prefix itself can be read, so the
    // position has to return to 0 rather than stay at 2 when the body turns out too short.
    bytes.setPosition(0);
    EXPECT_THROW(bytes.readUTF(), std::out_of_range) << "a length of 7 with one byte behind it";
    EXPECT_EQ(bytes.position(), 0U);
    ByteArray target;
    EXPECT_THROW(bytes.readBytes(target, 0, 4), std::out_of_range);
    // Moving past the end succeeds; it is the read from there that throws.
    bytes.setPosition(10);
    EXPECT_THROW(bytes.readByte(), std::out_of_range);
}

TEST(ByteArray, TextsAsUTF8)
{
    ByteArray bytes;
    // The accented letter takes two bytes in UTF-8, so the text is 3 bytes long and its two-byte
    // prefix is 00 03.
    bytes.writeUTF("h\xC3\xA9");
    bytes.writeUTFBytes("\xE4\xB8\xAD!");
    EXPECT_EQ(bytes.bytes()[1], 3) << "the length counts bytes";
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUTF(), "h\xC3\xA9");
    EXPECT_EQ(bytes.readUTFBytes(4), "\xE4\xB8\xAD!");
    // The length prefix has 16 bits, so no text above 65535 bytes fits.
    EXPECT_THROW(bytes.writeUTF(std::string(70000, 'x')), std::length_error);

    // The three leading bytes are the UTF-8 byte order mark, which toString leaves out of its
    // result.
    ByteArray marked;
    marked.writeUTFBytes("\xEF\xBB\xBFtext");
    EXPECT_EQ(marked.toString(), "text");
}

TEST(ByteArray, CompressesAndUncompresses)
{
    ByteArray bytes;
    // 5000 ints make 20000 bytes that repeat every 28, so the result has to come out below 2000.
    for (int i = 0; i < 5000; ++i) {
        bytes.writeInt(i % 7);
    }
    const auto original = bytes.bytes();
    bytes.compress();
    EXPECT_LT(bytes.length(), original.size() / 10);
    EXPECT_EQ(bytes.position(), bytes.length());
    // The position is at the end here, yet the whole buffer is unpacked, and afterwards the
    // position is 0, ready for reading.
    bytes.uncompress();
    EXPECT_EQ(bytes.bytes(), original);
    EXPECT_EQ(bytes.position(), 0U);

    ByteArray empty;
    empty.compress();
    empty.uncompress();
    EXPECT_EQ(empty.length(), 0U);
}

TEST(ByteArray, UncompressOfBrokenDataThrowsAndKeepsTheBytes)
{
    ByteArray good;
    good.writeUTFBytes(std::string(1000, 'z'));
    good.compress();
    // Half of a valid stream starts correctly and fails only once the data runs out, while the
    // garbage fails at its header. Output unpacked before the failure must not replace the old
    // bytes.
    ByteArray cut;
    cut.writeBytes(std::span(good.bytes()).first(good.length() / 2));

    ByteArray garbage;
    garbage.writeUTFBytes("this is not zlib at all");
    for (ByteArray* broken : {&garbage, &cut}) {
        const auto before = broken->bytes();
        EXPECT_THROW(broken->uncompress(), io::IOError);
        EXPECT_EQ(broken->bytes(), before);
    }
}

TEST(ByteArray, ObjectsReadBackExactlyAsWritten)
{
    core::Value record = core::Value::object();
    record["zeta"] = 1;
    record["alpha"] = core::Value::array();
    // The numbers sit at the edges of a compact encoding: negative zero, a negative integer, 2^32,
    // and a literal above 2^53 that rounds to 9007199254740992 as a double. The text has an
    // explicit length of 7 so that its embedded zero byte is kept.
    record["alpha"].asArray() = {0.0, -0.0, -7.0, 0.1, 4294967296.0, 9007199254740993.0, std::nan(""),
        std::string("t\xC3\xA9xt\0x", 7), true, false, nullptr, core::Value()};
    record["nested"] = core::Value::object();
    record["nested"]["\xE5\x90\x8D"] = core::Value::array();

    ByteArray bytes;
    bytes.setEndian(Endian::Little);
    // A leading byte puts the object at offset 1, and the second object shows that the first read
    // stops exactly at its own end.
    bytes.writeByte(42);
    bytes.writeObject(record);
    bytes.writeObject("after");
    bytes.setPosition(1);
    core::Value back = bytes.readObject();
    EXPECT_EQ(bytes.readObject(), core::Value("after"));

    // Keys come back in the order they were added, not sorted.
    EXPECT_EQ(back.asObject().keys(), (std::vector<std::string>{"zeta", "alpha", "nested"}));
    EXPECT_EQ(back["zeta"], core::Value(1));
    const core::Array& items = back["alpha"].asArray();
    const core::Array& wrote = record["alpha"].asArray();
    ASSERT_EQ(items.size(), wrote.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Plain equality would fail for NaN, which differs from itself, and would miss a lost
        // sign, since 0.0 == -0.0.
        if (wrote[i].isNumber()) {
            double expected = wrote[i].asNumber();
            double got = items[i].asNumber();
            EXPECT_TRUE(
                std::isnan(expected) ? std::isnan(got) : got == expected && std::signbit(got) == std::signbit(expected))
                << i;
        } else {
            EXPECT_EQ(items[i], wrote[i]) << i;
        }
    }
    EXPECT_TRUE(back["nested"]["\xE5\x90\x8D"].isArray());
    EXPECT_EQ(bytes.endian(), Endian::Little) << "the buffer's byte order is left as it was";
}

TEST(ByteArray, ReadObjectRefusesBrokenBytes)
{
    ByteArray whole;
    core::Value list = core::Value::array();
    list.asArray() = {"one", 2.5, core::Value::object()};
    whole.writeObject(list);

    // Tries each proper prefix, from no bytes at all to one byte short. Wherever the cut falls,
    // the read throws and puts the position back to 0.
    for (std::size_t cut = 0; cut < whole.length(); ++cut) {
        ByteArray part;
        part.writeBytes(std::span(whole.bytes()).first(cut));
        part.setPosition(0);
        EXPECT_THROW(part.readObject(), std::out_of_range) << "cut at " << cut;
        EXPECT_EQ(part.position(), 0U);
    }
    ByteArray badTag;
    // An unknown tag is a format error, kept apart from data that merely ends too early.
    badTag.writeByte(0xEE);
    badTag.setPosition(0);
    EXPECT_THROW(badTag.readObject(), io::IOError);

    ByteArray hugeCount; // an array tag with a count of 2^62 and nothing behind it
    // The count comes in groups of 7 bits, lowest first. Eight 0x80 bytes add nothing but 56 bits
    // of shift, and 0x40 sets bit 6 of the ninth group: 56 + 6 = 62. Reserving that much before
    // checking the remaining bytes would fail with another exception.
    hugeCount.writeBytes(std::vector<std::uint8_t>{7, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x40});
    hugeCount.setPosition(0);
    EXPECT_THROW(hugeCount.readObject(), std::out_of_range);
}

TEST(ByteArray, WriteObjectOfACycleThrowsAndWritesNothing)
{
    core::Value object = core::Value::object();
    // The assignment shares the object instead of copying it, so the object now contains itself.
    object["self"] = object;
    ByteArray bytes;
    EXPECT_THROW(bytes.writeObject(object), std::invalid_argument);
    EXPECT_EQ(bytes.length(), 0U);
    // Breaks the loop, so the object no longer holds a reference to itself.
    object.asObject().clear();
}
