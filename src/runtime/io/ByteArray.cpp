/*
 * Reads and writes binary data at one shared position in one buffer. The typed writers go through
 * writeNumber() to writeBytes(), which grows the buffer; the typed readers go through
 * readNumber(), where need() checks the remaining bytes first. The byte order applies to numbers
 * only, while texts and raw bytes pass unchanged. compress() and uncompress() build their result
 * apart and replace the whole buffer only on success.
 */
#include "runtime/io/ByteArray.h"

#include "runtime/io/IOError.h"
#include "runtime/io/ValueEncoding.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace runtime::io {

namespace {

constexpr std::size_t kMaxUTFLength = 0xFFFF;
constexpr std::size_t kInflateChunk = 64 * 1024;
// Uncompressed data beyond this is taken for a bomb, not for a game's file.
constexpr std::size_t kMaxInflated = std::size_t{1} << 30;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string withoutByteOrderMark(std::string text)
{
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

} // namespace

// The position moves only when it stood past the new end: from position 6, setLength(4) leaves it
// at 4 and setLength(10) at 6.
void ByteArray::setLength(std::size_t length)
{
    bytes_.resize(length);
    position_ = std::min(position_, length);
}

void ByteArray::clear()
{
    bytes_.clear();
    bytes_.shrink_to_fit();
    position_ = 0;
}

std::string ByteArray::toString() const { return withoutByteOrderMark(std::string(bytes_.begin(), bytes_.end())); }

// Compares with what remains instead of adding to the position, so a huge count cannot wrap round
// and pass.
void ByteArray::need(std::size_t count) const
{
    if (count > bytesAvailable()) {
        throw std::out_of_range("end of byte array: " + std::to_string(count) + " bytes wanted, " +
            std::to_string(bytesAvailable()) + " there");
    }
}

template <class T>
void ByteArray::writeNumber(T value)
{
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    // True when the wanted order differs from the machine's. On a little-endian machine Big gives
    // true == true and swaps, so the short 0x0102 is stored as 01 02; Little gives false == true
    // and leaves the bytes alone.
    bool swap = (endian_ == Endian::Big) == (std::endian::native == std::endian::little);
    if (swap) {
        std::reverse(std::begin(raw), std::end(raw));
    }
    writeBytes(std::span<const std::uint8_t>(raw, sizeof(T)));
}

template <class T>
T ByteArray::readNumber()
{
    need(sizeof(T));
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    bool swap = (endian_ == Endian::Big) == (std::endian::native == std::endian::little);
    if (swap) {
        std::reverse(std::begin(raw), std::end(raw));
    }
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
}

void ByteArray::writeBoolean(bool value) { writeByte(value ? 1 : 0); }
// The cast keeps the low eight bits: 300 is stored as 44 and -1 as 255, which readByte() returns
// as -1.
void ByteArray::writeByte(int value) { writeNumber(static_cast<std::uint8_t>(value)); }
void ByteArray::writeShort(int value) { writeNumber(static_cast<std::uint16_t>(value)); }
void ByteArray::writeInt(std::int32_t value) { writeNumber(value); }
void ByteArray::writeUnsignedInt(std::uint32_t value) { writeNumber(value); }
void ByteArray::writeFloat(float value) { writeNumber(value); }
void ByteArray::writeDouble(double value) { writeNumber(value); }

void ByteArray::writeBytes(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        return;
    }
    // Also fills a gap: with 4 bytes and the position at 6, writing 2 bytes makes the length 8 and
    // bytes 4 and 5 zero. Growing may move the storage, so `bytes` must not view this buffer.
    if (position_ + bytes.size() > bytes_.size()) {
        bytes_.resize(position_ + bytes.size());
    }
    std::memmove(bytes_.data() + position_, bytes.data(), bytes.size());
    position_ += bytes.size();
}

void ByteArray::writeBytes(const ByteArray& source, std::size_t offset, std::size_t length)
{
    // Checked before the subtraction, which would wrap round for an offset past the end. An offset
    // equal to the source's length is allowed and, with length 0, writes nothing.
    if (offset > source.length()) {
        throw std::out_of_range("writeBytes: offset past the end of the source");
    }
    std::size_t available = source.length() - offset;
    if (length == 0) {
        length = available;
    }
    if (length > available) {
        throw std::out_of_range("writeBytes: length past the end of the source");
    }
    // Copied first: the source may be this buffer.
    std::vector<std::uint8_t> part(source.bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
        source.bytes_.begin() + static_cast<std::ptrdiff_t>(offset + length));
    writeBytes(part);
}

void ByteArray::writeUTFBytes(std::string_view text)
{
    writeBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ByteArray::writeUTF(std::string_view text)
{
    // Checked before the length goes out, as the 16-bit cast in writeShort() would store 65537 as
    // 1.
    if (text.size() > kMaxUTFLength) {
        throw std::length_error("writeUTF: a text of more than 65535 bytes");
    }
    writeShort(static_cast<int>(text.size()));
    writeUTFBytes(text);
}

bool ByteArray::readBoolean() { return readUnsignedByte() != 0; }
std::int8_t ByteArray::readByte() { return readNumber<std::int8_t>(); }
std::uint8_t ByteArray::readUnsignedByte() { return readNumber<std::uint8_t>(); }
std::int16_t ByteArray::readShort() { return readNumber<std::int16_t>(); }
std::uint16_t ByteArray::readUnsignedShort() { return readNumber<std::uint16_t>(); }
std::int32_t ByteArray::readInt() { return readNumber<std::int32_t>(); }
std::uint32_t ByteArray::readUnsignedInt() { return readNumber<std::uint32_t>(); }
float ByteArray::readFloat() { return readNumber<float>(); }
double ByteArray::readDouble() { return readNumber<double>(); }

void ByteArray::readBytes(ByteArray& target, std::size_t offset, std::size_t length)
{
    if (length == 0) {
        length = bytesAvailable();
    }
    need(length);
    // Copied before the target is resized, because the target may be this buffer and its storage
    // may move.
    std::vector<std::uint8_t> part(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
        bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    if (target.bytes_.size() < offset + length) {
        target.bytes_.resize(offset + length);
    }
    std::memcpy(target.bytes_.data() + offset, part.data(), length);
}

std::string ByteArray::readUTFBytes(std::size_t length)
{
    need(length);
    std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
        bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    return text;
}

std::string ByteArray::readUTF()
{
    std::size_t start = position_;
    std::size_t length = readUnsignedShort();
    if (length > bytesAvailable()) {
        position_ = start;
        need(length);
    }
    return readUTFBytes(length);
}

void ByteArray::compress()
{
    // The worst-case size, so the output has room for any input; compress2 then sets `size` to the
    // bytes really used.
    uLongf size = compressBound(static_cast<uLong>(bytes_.size()));
    std::vector<std::uint8_t> out(size);
    if (::compress2(out.data(), &size, bytes_.data(), static_cast<uLong>(bytes_.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw IOError("compress failed");
    }
    out.resize(size);
    bytes_ = std::move(out);
    position_ = bytes_.size();
}

void ByteArray::uncompress()
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw IOError("uncompress: zlib would not start");
    }
    std::vector<std::uint8_t> out;
    stream.next_in = bytes_.data();
    stream.avail_in = static_cast<uInt>(bytes_.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // Tested before each chunk, so the output stops growing at the limit; the error status
        // ends in the throw after the loop.
        if (out.size() >= kMaxInflated) {
            status = Z_MEM_ERROR;
            break;
        }
        std::size_t used = out.size();
        out.resize(used + kInflateChunk);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(kInflateChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unused part of the chunk: when 10000 bytes came out, avail_out is 55536 and
        // the output grows by 10000.
        out.resize(used + kInflateChunk - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break; // the input ended before the stream did
        }
    }
    // Released before the status is judged, so the throw below does not leak zlib's state. Only
    // Z_STREAM_END is success, which rejects input that stops early; bytes after the end of the
    // stream are ignored.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw IOError("uncompress: the data is not zlib, or cut short");
    }
    bytes_ = std::move(out);
    position_ = 0;
}

void ByteArray::writeObject(const core::Value& value)
{
    // Encoded apart first, so that a value that cannot be encoded leaves nothing half written.
    ByteArray encoded;
    ValueEncoding::write(encoded, value);
    writeBytes(encoded.bytes());
}

core::Value ByteArray::readObject() { return ValueEncoding::read(*this); }

} // namespace runtime::io
