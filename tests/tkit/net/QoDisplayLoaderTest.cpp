/*
 * Runs the display loader on pictures and on clip files, read from a temporary content folder or
 * from a local HTTP server. The suffix of the source decides which inner loader a load creates;
 * settle() then lets the transfer finish before the results are checked. Beyond the results, the
 * tests fix how stopping, restarting and loading from within a callback behave, since one loader
 * object can serve several loads in turn.
 */
#include "tkit/net/QoDisplayLoader.h"

#include "common/SysSetting.h"
#include "runtime/clip/ClipLoader.h"
#include "runtime/clip/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/ImageLoader.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/net/LoaderTestSupport.h"

#include <zlib.h>

using loadertest::Receiver;
using runtime::core::cast;
using runtime::core::make;
using testing_support::LoopbackHttpServer;
using tkit::net::QoDisplayLoader;

namespace {

class DisplayLoader : public testing_support::TransferTest {};

// A PNG of opaque red pixels, one IDAT chunk.
std::string redPicture(std::uint32_t width, std::uint32_t height)
{
    auto bigEndian = [](std::uint32_t value) {
        std::string out;
        // Highest byte first, as PNG wants it: a width of 3 becomes 00 00 00 03.
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>((value >> static_cast<unsigned>(shift)) & 0xFFU);
        }
        return out;
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        std::string body = type + data;
        // The checksum covers the type and the data but not the length in front of them.
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(static_cast<std::uint32_t>(crc));
    };
    std::string rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Each row starts with its filter byte; 0 means the pixels are stored unfiltered. A 3 by 2
        // picture thus has 2 * (1 + 3 * 4) = 26 bytes before packing.
        rows += '\0';
        for (std::uint32_t x = 0; x < width; ++x) {
            // The length is given because the bytes contain zeros, at which a plain C string would
            // end.
            rows += std::string("\xFF\x00\x00\xFF", 4);
        }
    }
    // An upper limit for the packed size. compress() replaces it with the real size, and the
    // buffer is then cut to that, so no padding gets into the chunk.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
        static_cast<uLong>(rows.size()));
    packed.resize(size);
    std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

} // namespace

TEST_F(DisplayLoader, APictureFromAFileOrHttpBecomesABitmap)
{
    const std::string picture = redPicture(3, 2);
    writeFile(content / "data" / "card" / "0_1.png", picture);
    LoopbackHttpServer server;
    server.route("/p.png", LoopbackHttpServer::Response::page(picture));

    for (const std::string& src : {std::string("data/card/0_1.png"), server.url("/p.png")}) {
        auto loader = make<QoDisplayLoader>();
        auto receiver = make<Receiver>();
        receiver->start(*loader, src);
        // Checked before settle(): the inner loader is chosen and created inside the call to load.
        ASSERT_TRUE(cast<runtime::io::ImageLoader>(loader->loader));
        settle();

        ASSERT_EQ(receiver->count("complete"), 1) << src;
        auto bitmap = cast<runtime::display::Bitmap>(loader->getData().as<runtime::core::Object>());
        ASSERT_TRUE(bitmap) << src;
        EXPECT_EQ(bitmap->bitmapData()->width(), 3);
        EXPECT_EQ(bitmap->bitmapData()->height(), 2);
        // The last pixel of the 3 by 2 picture, so a picture decoded only in part would show. The
        // value has alpha in the top byte, while the file stores it last.
        EXPECT_EQ(bitmap->bitmapData()->getPixel32(2, 1), 0xFFFF0000U);
        // The total is the size of the encoded file, not of the decoded pixels.
        EXPECT_EQ(loader->bytesTotal(), static_cast<std::int32_t>(picture.size()));
    }
}

TEST_F(DisplayLoader, AClipFileFillsTheSharedLibrarySoItsSymbolsAreMadeByName)
{
    writeFile(content / "ui" / "skin.clip", "sprite skin.Box\n  shape rect=0,0,10,10 fill=#ffeecc\n");
    auto loader = make<QoDisplayLoader>();
    auto receiver = make<Receiver>();
    receiver->start(*loader, "ui/skin.clip");
    ASSERT_TRUE(cast<runtime::clip::ClipLoader>(loader->loader));
    settle();

    // Compares the whole list, so a clip load that reported progress here would fail the test.
    ASSERT_EQ(receiver->calls, std::vector<std::string>{"complete"});
    // The symbol is made through the shared library by name alone, without going through the
    // loader.
    EXPECT_TRUE(runtime::clip::Library::shared()->create("skin.Box"));
    EXPECT_TRUE(cast<runtime::display::Sprite>(loader->getData().as<runtime::core::Object>()));
}

TEST(DisplayLoaderKind, ClipFilesAreToldByTheirSuffixAnythingElseIsAPicture)
{
    // Case does not matter, and a query or fragment after the suffix is ignored. Only the final
    // suffix counts, so "a.clip.png" is a picture, and "clip" without a dot is no suffix at all.
    const std::pair<const char*, bool> cases[] = {{"ui/skin.clip", true}, {"UI.CLIP", true},
        {"http://h/a.clip?v=2", true}, {"a.clip#top", true}, {"a.png", false}, {"a.swf", false}, {"clip", false},
        {"a.clip.png", false}, {"", false}};
    for (auto [src, clip] : cases) {
        EXPECT_EQ(QoDisplayLoader::isClipFile(src), clip) << src;
    }
}

TEST_F(DisplayLoader, BrokenPicturesAndClipsTakeTheErrorStep)
{
    writeFile(content / "bad.png", "not a picture");
    // The text is a proper clip file, but it places a symbol that is defined nowhere, so the
    // failure comes after the file has been read.
    writeFile(content / "bad.clip", "sprite a.B\n  place no.Such\n");
    for (const char* src : {"bad.png", "bad.clip", "missing.jpg", "missing.clip"}) {
        auto loader = make<QoDisplayLoader>();
        auto receiver = make<Receiver>();
        receiver->start(*loader, src);
        settle();
        // Looks at the last call only, because progress may be reported before the content turns
        // out to be bad.
        EXPECT_EQ(receiver->calls.back(), "error ioError") << src;
        EXPECT_EQ(receiver->count("error"), 1) << src;
        EXPECT_TRUE(loader->getData().isUndefined());
    }
}

TEST_F(DisplayLoader, ThePolicyCheckIsOffOnlyOnIos)
{
    writeFile(content / "a.png", redPicture(1, 1));
    // The comparison is exact: "IOS" in capitals does not count as iOS and keeps the check on.
    const std::pair<const char*, bool> cases[] = {{"ios", false}, {"web", true}, {"android", true}, {"IOS", true}};
    for (auto [platform, check] : cases) {
        common::SysSetting::platform = platform;
        auto loader = make<QoDisplayLoader>();
        loader->load("a.png");
        EXPECT_EQ(loader->checkPolicyFile(), check) << platform;
        // Ends the transfer that was only started to look at the setting, so it does not run on
        // into the next round.
        loader->stopLoad();
    }
}

TEST_F(DisplayLoader, NothingBeforeAStartAndNothingAfterAStop)
{
    writeFile(content / "a.png", redPicture(1, 1));
    writeFile(content / "a.clip", "sprite stop.Box\n  shape rect=0,0,1,1 fill=#000000\n");
    auto loader = make<QoDisplayLoader>();
    EXPECT_TRUE(loader->getData().isUndefined());
    EXPECT_EQ(loader->loader, nullptr);

    // The same loader is used for both kinds in turn, so the second round also shows that a
    // stopped load does not hinder the next.
    for (const char* src : {"a.png", "a.clip"}) {
        auto receiver = make<Receiver>();
        receiver->start(*loader, src);
        loader->stopLoad();
        settle();
        EXPECT_TRUE(receiver->calls.empty()) << src;
        // Stopping silences the callbacks but leaves them stored, so an empty call list does not
        // mean they were dropped.
        EXPECT_FALSE(loader->onComplete().empty()) << src;
        EXPECT_TRUE(loader->getData().isUndefined());
    }

    // A new start leaves the loader before it: only the last start is heard.
    auto receiver = make<Receiver>();
    receiver->start(*loader, "a.clip");
    // Both starts use the same receiver, so a single completion means the clip load stayed silent,
    // and the bitmap below shows that the picture is the one that finished.
    receiver->start(*loader, "a.png");
    settle();
    EXPECT_EQ(receiver->count("complete"), 1);
    EXPECT_TRUE(cast<runtime::display::Bitmap>(loader->getData().as<runtime::core::Object>()));
}

TEST_F(DisplayLoader, ALoadStartedFromTheCompletionCallbackKeepsItsOwnCallbacks)
{
    writeFile(content / "a.clip", "sprite again.Box\n  shape rect=0,0,1,1 fill=#000000\n");
    writeFile(content / "b.png", redPicture(2, 2));
    auto loader = make<QoDisplayLoader>();
    auto first = make<Receiver>();
    auto second = make<Receiver>();
    // Runs while the loader is still ending the first load. Clearing the callbacks after this call
    // would wipe out those of the second load, and its completion would never be heard.
    first->then = [&] { second->start(*loader, "b.png"); };
    first->start(*loader, "a.clip");
    settle();

    EXPECT_EQ(first->count("complete"), 1);
    EXPECT_EQ(second->count("complete"), 1);
    // The result must belong to the second load: a clip would give a sprite, not a bitmap of width
    // 2.
    auto bitmap = cast<runtime::display::Bitmap>(loader->getData().as<runtime::core::Object>());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 2);
}
