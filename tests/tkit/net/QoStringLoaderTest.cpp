/*
 * Exercises the loaders for text, bytes and sound against real files and a local HTTP server. A
 * load only starts the transfer; callbacks arrive during settle(), and the tests then look at the
 * data, the byte figures, the stored callbacks and the listeners left on the transfer. Much of it
 * concerns the end of a load: when callbacks are dropped, when handlers are detached, and in which
 * order, so that a loader can be used again, even from within its own callbacks.
 */
#include "tkit/net/QoStringLoader.h"
#include "tkit/net/QoByteLoader.h"
#include "tkit/net/QoSoundLoader.h"

#include "runtime/audio/Mixer.h"
#include "runtime/io/ByteArray.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/net/LoaderTestSupport.h"

using loadertest::LineCatcher;
using loadertest::Receiver;
using runtime::core::make;
using runtime::core::Ref;
using testing_support::LoopbackHttpServer;
using tkit::net::QoByteLoader;
using tkit::net::QoLoader;
using tkit::net::QoSoundLoader;
using tkit::net::QoStringLoader;

namespace {

class FileLoaders : public testing_support::TransferTest {};

// True while either ending is still listened for, so a false result shows that both handlers are
// gone.
bool listening(const runtime::core::EventDispatcher& transfer)
{
    return transfer.hasEventListener(runtime::core::Event::COMPLETE) ||
        transfer.hasEventListener(runtime::io::ErrorEvent::IO_ERROR);
}

} // namespace

TEST_F(FileLoaders, TextAndBytesFromAFileAndFromHttpReachTheirCallbacksOnce)
{
    // Large enough to take more than one step to read, and ending in a character of several bytes,
    // so the figures below must count bytes and not characters.
    const std::string body = std::string(200 * 1024, 'q') + "末";
    writeFile(content / "data" / "a.txt", body);
    LoopbackHttpServer server;
    server.route("/a.txt", LoopbackHttpServer::Response::page(body));

    for (const std::string& src : {std::string("data/a.txt"), server.url("/a.txt")}) {
        auto text = make<QoStringLoader>();
        auto bytes = make<QoByteLoader>();
        // Shared by both loaders, which is why two completions are expected.
        auto receiver = make<Receiver>();
        receiver->start(*text, src);
        receiver->start(*bytes, src);
        EXPECT_TRUE(receiver->calls.empty()) << "nothing inside load";
        settle();

        EXPECT_EQ(receiver->count("complete"), 2) << src;
        EXPECT_GE(receiver->count("progress"), 2) << src;
        EXPECT_EQ(receiver->count("error"), 0) << src;
        EXPECT_EQ(text->getData().asString(), body);
        ASSERT_TRUE(bytes->getData().as<runtime::io::ByteArray>());
        EXPECT_EQ(bytes->getData().as<runtime::io::ByteArray>()->toString(), body);
        // The byte loader converts to a string loader reference, so both go through the same
        // checks of figures and cleanup.
        for (const Ref<QoStringLoader>& loader : {text, Ref<QoStringLoader>(bytes)}) {
            EXPECT_EQ(loader->bytesLoaded(), static_cast<std::int32_t>(body.size()));
            EXPECT_EQ(loader->bytesTotal(), static_cast<std::int32_t>(body.size()));
            EXPECT_EQ(loader->src(), src);
            // After a completion with a callback: callbacks dropped, handlers detached.
            EXPECT_TRUE(loader->onComplete().empty() && loader->onProgress().empty() && loader->onError().empty());
            EXPECT_FALSE(listening(*loader->urlLoader));
        }
    }
}

TEST_F(FileLoaders, FailuresWriteTheLineCallTheErrorCallbackOnceAndDropTheCallbacks)
{
    LoopbackHttpServer server;
    // Three ways to fail: a file that does not exist, an address the server has no route for, and
    // a path that leads out of the content folder.
    for (const std::string& src : {std::string("missing.txt"), server.url("/nothing"), std::string("../out.txt")}) {
        LineCatcher catcher;
        auto loader = make<QoStringLoader>();
        auto receiver = make<Receiver>();
        std::string text;
        runtime::io::ErrorEvent* seen = nullptr;
        loader->load(src, {receiver.get(), &Receiver::complete}, nullptr, [&](runtime::io::ErrorEvent& event) {
            // Kept only to show that the callback ran. The text is copied while the event is
            // certain to exist, and the pointer is not followed later.
            seen = &event;
            text = event.text();
        });
        settle();

        ASSERT_NE(seen, nullptr) << src;
        EXPECT_FALSE(text.empty());
        // The line is made of the source and the event's text. Other lines may be logged too, so
        // it is searched for among all of them.
        EXPECT_NE(
            std::find(catcher.lines.begin(), catcher.lines.end(), "加载" + src + "出错!:" + text), catcher.lines.end())
            << src;
        // The receiver was given only the completion callback, so any entry would mean a failed
        // load also reported success.
        EXPECT_TRUE(receiver->calls.empty());
        EXPECT_TRUE(loader->onComplete().empty() && loader->onError().empty());
        EXPECT_FALSE(listening(*loader->urlLoader));
    }
}

TEST_F(FileLoaders, WithoutCallbacksACompletionKeepsTheHandlersAndAFailureStillWritesItsLine)
{
    writeFile(content / "a.txt", "a");
    auto loaded = make<QoStringLoader>();
    loaded->load("a.txt");
    auto failed = make<QoStringLoader>();
    LineCatcher catcher;
    failed->load("none.txt");
    settle();

    EXPECT_EQ(loaded->getData().asString(), "a");
    // Cleanup after a success depends on there being a completion callback: without one the
    // handlers stay attached. A failure detaches them in either case.
    EXPECT_TRUE(listening(*loaded->urlLoader));
    EXPECT_FALSE(listening(*failed->urlLoader));
    // Exactly one line, so the successful load wrote nothing.
    ASSERT_EQ(catcher.lines.size(), 1U);
    EXPECT_TRUE(catcher.lines[0].starts_with("加载none.txt出错!:"));
}

// A load started from a completion or an error callback on the same loader keeps its own callbacks.
TEST_F(FileLoaders, ALoadStartedFromAnEndingCallbackKeepsItsOwnCallbacks)
{
    writeFile(content / "first.txt", "1");
    writeFile(content / "second.txt", "2");
    // The first source completes and the second one fails, so both endings are tried as the place
    // to start a new load.
    for (const char* firstSrc : {"first.txt", "gone.txt"}) {
        auto loader = make<QoStringLoader>();
        auto first = make<Receiver>();
        auto second = make<Receiver>();
        // For this to work the loader must let go of the first load's callbacks before it calls
        // one of them; clearing them afterwards would drop those just set here.
        first->then = [&] { second->start(*loader, "second.txt"); };
        first->start(*loader, firstSrc);
        settle();

        EXPECT_EQ(first->calls.back(), std::string(firstSrc) == "first.txt" ? "complete" : "error ioError");
        EXPECT_EQ(second->count("complete"), 1) << firstSrc;
        // For "gone.txt" too: the first load fails, its error callback starts the second, and the
        // data is that of "second.txt".
        EXPECT_EQ(loader->getData().asString(), "2");
        EXPECT_TRUE(loader->onComplete().empty()) << "the second load ended as usual";
    }
}

TEST_F(FileLoaders, ProgressFiguresAndTheProgressStepWithoutAnEvent)
{
    writeFile(content / "a.txt", "abc");
    auto loader = make<QoStringLoader>();
    EXPECT_EQ(loader->bytesTotal(), 0);
    loader->load("a.txt"); // no progress callback: the figures still follow
    settle();
    EXPECT_EQ(loader->bytesLoaded(), 3);
    EXPECT_EQ(loader->bytesTotal(), 3);

    auto receiver = make<Receiver>();
    receiver->start(*loader, "a.txt");
    // Called directly with no event. Nothing has been settled since the start, so this is the only
    // progress the receiver can have heard, and the figures are still the 3 bytes of the load
    // before.
    loader->progressHandler();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"progress"});
    EXPECT_EQ(loader->bytesLoaded(), 3) << "no event leaves the figures";
    // The transfer has only been started, so it is stopped rather than left running at the end of
    // the test.
    loader->stopLoad();
}

TEST_F(FileLoaders, AStoppedFileLoaderKeepsItsCallbacksAndSaysNothingWhileTheBaseDropsThem)
{
    writeFile(content / "a.txt", "abc");
    auto receiver = make<Receiver>();
    auto loader = make<QoStringLoader>();
    receiver->start(*loader, "a.txt");
    loader->stopLoad();
    settle();
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_FALSE(loader->onComplete().empty());
    // Two handlers are equal when they name the same object and the same method, so this shows
    // that the stored callback is the original one.
    EXPECT_EQ(loader->onComplete(), QoLoader::Handler(receiver.get(), &Receiver::complete));

    // A later load replaces the callbacks and runs.
    auto next = make<Receiver>();
    next->start(*loader, "a.txt");
    settle();
    EXPECT_EQ(next->count("complete"), 1);
    EXPECT_TRUE(receiver->calls.empty());

    // The base class behaves differently on a stop: it empties all three callbacks, where the file
    // loader above kept them.
    auto base = make<QoLoader>();
    receiver->start(*base, "x");
    base->stopLoad();
    EXPECT_TRUE(base->onComplete().empty() && base->onProgress().empty() && base->onError().empty());
}

TEST_F(FileLoaders, ALoadKeepsAReceiverThatNobodyElseHolds)
{
    writeFile(content / "a.txt", "abc");
    auto loader = make<QoStringLoader>();
    // Lives outside the block, because the callback writes to it after the block has ended.
    bool completed = false;
    {
        auto receiver = make<Receiver>();
        receiver->then = [&] { completed = true; };
        // The handlers stored by the loader are the only thing holding the receiver once the block
        // ends. If they held it weakly, it would be gone before the transfer finished.
        receiver->start(*loader, "a.txt");
    }
    settle();
    EXPECT_TRUE(completed);
}

TEST_F(FileLoaders, ASoundLoadGivesTheSoundReadyToPlay)
{
    runtime::audio::Mixer::instance().useSilent();
    // A short silent WAVE file: 16-bit mono samples at 8 kHz.
    constexpr int kRate = 8000;
    // A tenth of a second: 800 samples of two bytes make 1600 bytes.
    const std::string samples(static_cast<std::size_t>(kRate / 10) * 2, '\0');
    // Lowest byte first, the order WAVE files use: 36 in four bytes becomes 24 00 00 00.
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out += static_cast<char>((value >> (8 * i)) & 0xFFU);
        }
    };
    std::string wave = "RIFF";
    // Counts everything after this field: 36 bytes of headers, up to and including the data size,
    // plus the samples, 1636 in all.
    put(wave, static_cast<std::uint32_t>(36 + samples.size()), 4);
    wave += "WAVEfmt ";
    // The first 16 is the size of the fields that follow it. The byte rate must fit the others:
    // 8000 samples of two bytes make 16000 a second.
    for (auto [value, bytes] : {std::pair{16U, 4}, {1U, 2}, {1U, 2}, {kRate, 4}, {kRate * 2U, 4}, {2U, 2}, {16U, 2}}) {
        put(wave, value, bytes);
    }
    wave += "data";
    put(wave, static_cast<std::uint32_t>(samples.size()), 4);
    // The name ends in mp3 though the content is WAVE, so the load succeeds only if the format is
    // taken from the content.
    writeFile(content / "data" / "tone.mp3", wave + samples);

    auto loader = make<QoSoundLoader>();
    auto receiver = make<Receiver>();
    receiver->start(*loader, "data/tone.mp3");
    settle();
    ASSERT_EQ(receiver->count("complete"), 1) << (receiver->calls.empty() ? "" : receiver->calls.back());
    auto sound = loader->getData().as<runtime::audio::Sound>();
    // The data handed out is the loader's own sound object, not a second one.
    ASSERT_EQ(sound, loader->sound);
    EXPECT_TRUE(sound->isReady());
    // In milliseconds: 800 samples at 8000 a second last 100, with 1 allowed for rounding.
    EXPECT_NEAR(sound->length(), 100, 1);

    auto broken = make<QoSoundLoader>();
    writeFile(content / "bad.mp3", "not a sound");
    receiver->start(*broken, "bad.mp3");
    settle();
    // The receiver still holds the calls of the good load, so only the last entry says how this
    // one ended.
    EXPECT_EQ(receiver->calls.back(), "error ioError");
}
