/*
 * Checks that pictures from files and over HTTP decode to exact pixels, and that bad ones end in
 * an error. The helpers build a PNG byte by byte and a JPEG through SDL_image, and the tests pass
 * these bytes either straight to the decoder or through a loader. A loader works in the
 * background: load returns at once, and the result or the error shows after settle.
 */
#include "runtime/io/ImageLoader.h"
#include "runtime/io/IOError.h"
#include "runtime/io/ImageDecoder.h"

#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

using namespace runtime;
using testing_support::EventLog;
using testing_support::LoopbackHttpServer;

namespace {

// Appends the highest byte first: 0x01020304 becomes 01 02 03 04. This is the order of PNG's
// integers, and it also turns a 0xRRGGBBAA pixel into the bytes R, G, B, A.
void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> static_cast<unsigned>(shift)) & 0xFFU);
    }
}

// The length field counts the data alone, while the CRC covers the type and the data. An empty
// chunk such as IEND therefore has length 0 but still a CRC over its four letters.
void putChunk(std::string& out, const std::string& type, const std::string& data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body = type + data;
    out += body;
    putBigEndian(out,
        static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A PNG of 8-bit RGBA pixels given as 0xRRGGBBAA, written by hand so the expected pixels are exact.
// The declared size may differ from the pixels, for headers that lie.
std::string png(
    std::uint32_t width, std::uint32_t height, const std::vector<std::uint32_t>& rgba, std::uint32_t rowLength = 0)
{
    // Zero means that the rows really are as wide as declared. Another value lays out the rows by
    // that length while the header keeps claiming the declared width.
    rowLength = rowLength == 0 ? width : rowLength;
    std::string raw;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // PNG puts a filter byte before each row, so with a row length of 2 one goes in before
        // pixels 0, 2, 4 and so on.
        if (i % rowLength == 0) {
            raw += '\0'; // no filter
        }
        putBigEndian(raw, rgba[i]);
    }
    // compressBound gives the room for the worst case. compress then replaces size with the length
    // really used, and the string is cut to it, since slack bytes would end up inside the chunk.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
        static_cast<uLong>(raw.size()));
    packed.resize(size);

    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    // The explicit length is needed because the text contains zero bytes, at which a plain literal
    // would end.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter set, no interlace
    std::string out = "\x89PNG\r\n\x1A\n";
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", "");
    return out;
}

// A JPEG of one colour, through the image library's own writer.
std::string jpeg(const std::filesystem::path& file, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 200, 0));
    IMG_SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
    // SDL_image writes to a path, so the finished file is read back to give the tests the bytes in
    // memory.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The span only borrows the string's bytes, so the string has to live until decode returns.
io::Image decoded(const std::string& bytes)
{
    return io::ImageDecoder::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Adds nothing of its own; the folders, writeFile and settle come from the base fixture.
class ImageLoaderTest : public testing_support::TransferTest {};

} // namespace

TEST_F(ImageLoaderTest, DecodesToPremultipliedNativeArgb)
{
    // Opaque red, half-transparent blue, clear white, and a grey at a quarter.
    const std::string picture = png(2, 2, {0xFF0000FF, 0x0000FF80, 0xFFFFFF00, 0x80808040});
    writeFile(content / "art" / "p.png", picture);
    LoopbackHttpServer server;
    server.route("/p.png", LoopbackHttpServer::Response::page(picture));

    // The same picture goes through the file path and the HTTP path, and both must give the same
    // pixels.
    for (const std::string& source : {std::string("art/p.png"), server.url("/p.png")}) {
        auto loader = core::make<io::ImageLoader>();
        auto log = core::make<EventLog>();
        log->attach(*loader);
        loader->load(source);
        // No event may fire from inside load, so a caller can still attach listeners after it.
        EXPECT_TRUE(log->lines.empty()) << source;
        EXPECT_EQ(loader->image(), nullptr);
        settle();
        EXPECT_EQ(log->endings(), std::vector<std::string>{"complete"}) << source;
        ASSERT_TRUE(loader->image()) << source;
        const io::Image& image = *loader->image();
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 2);
        // Each colour is multiplied by alpha / 255 and stored as 0xAARRGGBB. Blue 255 at alpha
        // 0x80 gives 128, so 0x80000080. Grey 128 at alpha 0x40 gives 128 * 64 / 255, about 32, so
        // 0x40202020. Clear white turns into plain zero.
        EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFFFF0000, 0x80000080, 0x00000000, 0x40202020})) << source;
    }
}

TEST_F(ImageLoaderTest, DecodesJpeg)
{
    writeFile(content / "photo.jpg", jpeg(root / "photo.jpg", 40, 30));
    auto loader = core::make<io::ImageLoader>();
    loader->load("photo.jpg");
    settle();
    ASSERT_TRUE(loader->image());
    EXPECT_EQ(loader->image()->width, 40);
    EXPECT_EQ(loader->image()->height, 30);
    // Row 15, column 20 of a picture 40 wide is index 620, the middle of the single colour.
    std::uint32_t middle = loader->image()->pixels[15 * 40 + 20];
    EXPECT_EQ(middle >> 24U, 0xFFU) << "opaque";
    EXPECT_NEAR(static_cast<int>((middle >> 8U) & 0xFFU), 200, 8) << "green, within the loss of the format";
    EXPECT_LT((middle >> 16U) & 0xFFU, 16U);
}

TEST_F(ImageLoaderTest, BrokenForeignOrHugePicturesAreRefused)
{
    const std::string good = png(4, 4, std::vector<std::uint32_t>(16, 0x102030FF));
    const std::string photo = jpeg(root / "cut.jpg", 64, 64);
    // The file ends with 12 bytes of IEND, and the 4 before them are the CRC of IDAT. The byte 20
    // from the end therefore belongs to the IDAT data, and changing it makes that CRC wrong.
    std::string corrupt = good;
    corrupt[corrupt.size() - 20] = static_cast<char>(corrupt[corrupt.size() - 20] ^ 0x5A); // inside the pixel data

    struct Case {
        std::string bytes;
        std::string why;
    };
    // The loader part below picks entries 5 and 7 by index, so new cases belong at the end. The
    // cut at 20 bytes keeps the 8-byte signature, the chunk's length and type, and the width, but
    // not the height. The oversized pictures carry just four pixels, so it is their headers that
    // claim the size.
    const Case cases[] = {
        {"", "no bytes"},
        {"just some text", "not a picture"},
        {"GIF89a\x01\x00\x01\x00", "another kind"},
        {good.substr(0, 20), "a PNG cut inside its header"},
        {good.substr(0, good.size() / 2), "a PNG cut in its pixels"},
        {corrupt, "a PNG whose pixels are damaged"},
        {photo.substr(0, photo.size() / 2), "a JPEG cut short"},
        {png(20000, 2, std::vector<std::uint32_t>(4, 0), 2), "wider than any side may be"},
        {png(8192, 8193, std::vector<std::uint32_t>(4, 0), 2), "taller than any side may be"},
        {png(0, 0, {}), "no size"},
        {png(3, 3, std::vector<std::uint32_t>(4, 0), 2), "fewer pixels than the header says"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(decoded(c.bytes), io::IOError) << c.why;
    }

    // Through the loader, each ends in one ioError.
    writeFile(content / "bad.png", cases[5].bytes);
    writeFile(content / "huge.png", cases[7].bytes);
    // The third file is never written, so a failed read has to end the same way as a failed
    // decode.
    for (std::string path : {"bad.png", "huge.png", "missing.png"}) {
        auto loader = core::make<io::ImageLoader>();
        auto log = core::make<EventLog>();
        log->attach(*loader);
        loader->load(path);
        settle();
        // Has to be an ASSERT, since front() on an empty list below would be undefined.
        ASSERT_EQ(log->endings().size(), 1U) << path;
        EXPECT_TRUE(log->endings().front().starts_with("ioError: ")) << path;
        EXPECT_EQ(loader->image(), nullptr) << path;
    }
}
