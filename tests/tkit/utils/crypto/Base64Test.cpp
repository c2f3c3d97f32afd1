/*
 * Checks Base64 coding over ByteArray with known pairs and with odd input. The two decoders differ
 * on joined or cut text: Decode reads on after a padded group and drops an unfinished one, while
 * decodeToPad ends at the padding that closes a group and keeps the whole bytes of a short tail.
 */
#include "tkit/utils/crypto/Base64.h"

#include <gtest/gtest.h>

#include <algorithm>

using runtime::core::make;
using runtime::core::Ref;
using runtime::io::ByteArray;
using tkit::utils::crypto::Base64;

namespace {

Ref<ByteArray> bytesOf(std::string_view text)
{
    auto bytes = make<ByteArray>();
    bytes->writeUTFBytes(text);
    return bytes;
}

std::string textOf(const Ref<ByteArray>& bytes) { return std::string(bytes->bytes().begin(), bytes->bytes().end()); }

Ref<ByteArray> counting(std::size_t n)
{
    auto bytes = make<ByteArray>();
    for (std::size_t i = 0; i < n; ++i) {
        bytes->writeByte(static_cast<int>(i * 7));
    }
    return bytes;
}

} // namespace

TEST(Base64, EncodesTheStandardVectors)
{
    // Three bytes make four characters; one byte left over needs two pads and two bytes need one.
    // The pair with \xff\xfe isn't valid UTF-8 and shows that raw bytes pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}, {"中", "5Lit"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64::Encode(bytesOf(plain)), coded) << plain;
        auto back = Base64::Decode(coded);
        EXPECT_EQ(textOf(back), plain);
        EXPECT_EQ(back->position(), 0u);
    }
}

TEST(Base64, LineBreaksEvery76Characters)
{
    // 57 bytes are 19 groups of three, which make 76 characters: a full line gets its break even
    // when nothing follows.
    std::string exact = Base64::Encode(counting(57), true);
    EXPECT_EQ(exact.size(), 77u);
    EXPECT_EQ(exact.back(), '\n');
    std::string longer = Base64::Encode(counting(58), true);
    // The 58th byte adds a break and one padded group of four; this short last line gets no break.
    EXPECT_EQ(longer.size(), 76u + 1 + 4);
    EXPECT_EQ(longer[76], '\n');
    EXPECT_NE(longer.back(), '\n');
    std::string plain = Base64::Encode(counting(1000));
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 0);
    EXPECT_EQ(Base64::Decode(Base64::Encode(counting(1000), true))->bytes(), counting(1000)->bytes());
}

TEST(Base64, EncodeStartsFromTheFirstByteAndLeavesThePositionAtTheEnd)
{
    auto bytes = bytesOf("foobar");
    bytes->setPosition(3);
    EXPECT_EQ(Base64::Encode(bytes), "Zm9vYmFy");
    EXPECT_EQ(bytes->position(), 6u);
}

TEST(Base64, DecodeSkipsNoiseEndsOnlyPaddedGroupsAndDropsLeftovers)
{
    // Foreign characters are skipped before the groups of four are formed, so they don't shift the
    // rest.
    const std::pair<const char*, const char*> cases[] = {{" Zm9v\tYmFy\r\n", "foobar"}, {"Zm*9v#Ym Fy", "foobar"},
        {"Zm9vYm", "foo"}, {"Zg==Zm8=", "ffo"}, {"Zm8=Zm9v", "fofoo"}, {"Z", ""}};
    for (const auto& [coded, plain] : cases) {
        EXPECT_EQ(textOf(Base64::Decode(coded)), plain) << coded;
    }
    // Padding takes away the second and third byte of a group but not the first, so pads alone
    // still give one zero byte.
    EXPECT_EQ(Base64::Decode("====")->bytes(), std::vector<std::uint8_t>{0});
}

TEST(Base64, ThePadReadingStopsAtTheFirstPadAndKeepsShortTails)
{
    // Two leftover characters carry 12 bits, enough for one byte, while a single one carries only
    // 6 and gives none. A pad with nothing before it doesn't end the reading.
    const std::pair<const char*, const char*> cases[] = {
        {"Zg==Zm8=", "f"}, {"Zm9vYm", "foob"}, {"Zm9vYmE", "fooba"}, {"Zm9vY", "foo"}, {"=Zm9v", "foo"}};
    for (const auto& [coded, plain] : cases) {
        EXPECT_EQ(textOf(Base64::decodeToPad(coded)), plain) << coded;
    }
}

TEST(Base64, WhitespaceIsTheFiveBlanks)
{
    for (const char* c : {" ", "\t", "\r", "\n", "\f"}) {
        EXPECT_TRUE(Base64::isWhitespace(c));
    }
    // Only a string of exactly one character can count, and the vertical tab isn't among the
    // blanks.
    for (const char* c : {"", "a", "\v", "  ", "="}) {
        EXPECT_FALSE(Base64::isWhitespace(c));
    }
}
