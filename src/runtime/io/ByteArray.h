#pragma once
// A growable byte buffer with a read and write position: binary reads and writes in either byte order,
// UTF-8 texts, zlib compression and a binary form of dynamic values.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::io {

enum class Endian { Big, Little };

class ByteArray : public core::Object {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes))
    {
    }

    std::size_t length() const { return bytes_.size(); }
    // Shortens the buffer or pads it with zeros; the position stays within it.
    void setLength(std::size_t length);
    std::size_t position() const { return position_; }
    // May stand past the end: the next write pads with zeros.
    void setPosition(std::size_t position) { position_ = position; }
    std::size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian endian) { endian_ = endian; }
    void clear();

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    // All bytes as text, without a leading byte-order mark; the position is not used.
    std::string toString() const;

    // Writes at the position, overwriting or growing, and moves it past what was written.
    void writeBoolean(bool value);
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    // `length` bytes of `source` from `offset`; 0 takes all from the offset.
    void writeBytes(const ByteArray& source, std::size_t offset = 0, std::size_t length = 0);
    void writeUTFBytes(std::string_view text);
    // The text's byte length in 16 bits, then its bytes; throws std::length_error past 65535 bytes.
    void writeUTF(std::string_view text);

    // Reads at the position. Reading past the end throws std::out_of_range and moves nothing.
    bool readBoolean();
    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    // `length` bytes into `target` at `offset`; 0 takes all that is available.
    void readBytes(ByteArray& target, std::size_t offset = 0, std::size_t length = 0);
    std::string readUTFBytes(std::size_t length);
    std::string readUTF();

    // zlib format over the whole buffer; afterwards the position is at the end (compress) or at 0
    // (uncompress). uncompress throws IOError on data that is not zlib and leaves the buffer as it was.
    void compress();
    void uncompress();

    // A self-describing binary form of plain data: numbers, texts, Booleans, null, undefined, arrays and
    // objects (in key order). References to program objects are written as null; a value that contains
    // itself throws std::invalid_argument. readObject throws IOError on bytes that are not such a form, and
    // std::out_of_range, as every read does, when the bytes end before the form does.
    void writeObject(const core::Value& value);
    core::Value readObject();

private:
    template <class T>
    void writeNumber(T value);
    template <class T>
    T readNumber();
    void need(std::size_t count) const;

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    Endian endian_ = Endian::Big;
};

} // namespace runtime::io
