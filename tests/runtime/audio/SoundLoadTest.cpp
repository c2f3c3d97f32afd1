/*
 * Loads sounds from files and from bytes in memory and checks which events come, in what order and
 * what state the sound is left in. A file load runs on after the call that starts it, and
 * settleLoads sees it through to its last event; bytes are decoded inside the call, but their
 * event still waits for the next pump. No listener is called from within a load call, so one
 * attached straight afterwards misses nothing. The last tests join loading to playback, where a
 * channel may wait for a sound still on its way.
 */
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"

#include "runtime/io/ErrorEvent.h"
#include "runtime/io/ProgressEvent.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace runtime::audio;
using namespace runtime::core;
using namespace audiotest;

namespace {

// A type left out here is not logged, and a test expecting none of it would then pass without
// proving anything.
const char* const kLoadEvents[] = {"open", "progress", "complete", "ioError", "securityError"};

// Listens to every load event of a sound, keeping the last progress and error text.
class LoadListener : public EventLog {
public:
    std::uint64_t lastLoaded = 0;
    std::uint64_t lastTotal = 0;
    void attach(Sound& sound)
    {
        for (const char* type : kLoadEvents) {
            sound.addEventListener(type, {this, &LoadListener::heard});
        }
    }
    // Logs the type first, then keeps the details of progress and error events. Any other event
    // leaves those fields as they were, so after a complete they still hold the last progress.
    void heard(Event& event)
    {
        on(event);
        if (auto* progress = dynamic_cast<runtime::io::ProgressEvent*>(&event)) {
            lastLoaded = progress->bytesLoaded();
            lastTotal = progress->bytesTotal();
        }
        if (auto* error = dynamic_cast<runtime::io::ErrorEvent*>(&event)) {
            lastText = error->text();
        }
    }
};

class AudioLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart. Tests within one process
        // reuse the same path, so each has to remove the folder: copy_file throws if its target
        // exists.
        folder_ = std::filesystem::temp_directory_path() / ("sound-load-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(fixture("tone441.mp3"), folder_ / "tone.mp3");
        // Relative names such as "tone.mp3" are looked up from here, and a path that climbs out of
        // it is refused.
        runtime::io::Paths::setContentRoot(folder_);
    }
    void TearDown() override
    {
        // Loads must be over before the folder goes, or one could still be reading from it or
        // report into the next test.
        settleLoads();
        std::filesystem::remove_all(folder_);
    }
    // The stream is a temporary, closed at the end of its statement, so the bytes are written out
    // before the path is returned.
    std::string file(const std::string& name, const SoundData::Bytes& bytes)
    {
        std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static SoundData::Bytes contents(const std::string& path)
    {
        // Reads the stream buffer directly, so no byte is skipped as white space or translated.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path folder_;
};

} // namespace

TEST_F(AudioLoad, FileSendsOpenProgressThenOneCompleteBetweenFrames)
{
    std::string path = "tone.mp3";
    auto sound = make<Sound>(path);
    auto listener = make<LoadListener>();
    listener->attach(*sound);
    EXPECT_TRUE(sound->isLoading());
    EXPECT_TRUE(listener->types.empty()); // nothing inside the call

    settleLoads();
    // One open, at least one progress and one complete; how many progress events a file gives is
    // left open.
    ASSERT_GE(listener->types.size(), 3U);
    EXPECT_EQ(listener->types.front(), "open");
    EXPECT_EQ(listener->types.back(), "complete");
    EXPECT_EQ(listener->count("complete"), 1U);
    EXPECT_EQ(listener->count("ioError"), 0U);
    auto size = std::filesystem::file_size(folder_ / path);
    EXPECT_EQ(listener->lastLoaded, size);
    EXPECT_EQ(listener->lastTotal, size);
    EXPECT_EQ(sound->bytesTotal(), size);
    EXPECT_TRUE(sound->isReady());
    EXPECT_FALSE(sound->isLoading());
    EXPECT_DOUBLE_EQ(sound->length(), 1000.0);
    EXPECT_EQ(sound->name(), path);
}

TEST_F(AudioLoad, BadFilesGiveExactlyOneError)
{
    SoundData::Bytes mp3 = contents(fixture("tone441.mp3"));
    std::string huge = (folder_ / "huge.mp3").string();
    // resize_file needs an existing file, so one byte creates it. It then grows to 2^30 =
    // 1,073,741,824 bytes, which the load must turn down with an error.
    std::ofstream(huge).put('x');
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30U); // sparse: takes no room

    struct Case {
        const char* name;
        std::string path;
        const char* error;
    };
    // Bare names are found from the content root, the others are full paths into the same folder.
    // The last case must fail for where it points, with securityError, and not as one more missing
    // file.
    const std::vector<Case> cases = {
        {"missing", "missing.mp3", "ioError"},
        {"folder", folder_.string(), "ioError"},
        {"empty", file("empty.mp3", {}), "ioError"},
        {"truncated", file("cut.mp3", SoundData::Bytes(mp3.begin(), mp3.begin() + 3000)), "ioError"},
        {"not MP3", file("text.mp3", SoundData::Bytes(200, 'a')), "ioError"},
        {"huge", huge, "ioError"},
        {"outside the content", "../elsewhere.mp3", "securityError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sound = make<Sound>(c.path);
        auto listener = make<LoadListener>();
        listener->attach(*sound);
        settleLoads();
        // Extra frames give a second error or a late complete the chance to show up before the
        // counts are checked.
        for (int frame = 0; frame < 3; ++frame) {
            pump();
        }
        EXPECT_EQ(listener->count(c.error), 1U);
        EXPECT_EQ(listener->types.back(), c.error);
        EXPECT_EQ(listener->count("complete"), 0U);
        EXPECT_FALSE(listener->lastText.empty());
        EXPECT_FALSE(sound->isReady());
        // A failed load refuses to play, unlike one still running, which hands out a waiting
        // channel.
        EXPECT_EQ(sound->play(), nullptr);
    }
}

TEST_F(AudioLoad, BytesPlayAtOnceAndReportBetweenFrames)
{
    auto sound = make<Sound>();
    auto listener = make<LoadListener>();
    listener->attach(*sound);
    sound->loadBytes(level(0.5F, 0.5F, 1, 4410));
    EXPECT_TRUE(sound->isReady());
    EXPECT_DOUBLE_EQ(sound->length(), 100.0);
    EXPECT_NE(sound->play(), nullptr);
    // The sound is ready and already playing, yet its complete is still in the queue.
    EXPECT_TRUE(listener->types.empty());
    pump();
    EXPECT_EQ(listener->types, std::vector<std::string>{"complete"});

    auto bad = make<Sound>();
    auto badListener = make<LoadListener>();
    badListener->attach(*bad);
    // Bytes that are no sound fail inside the call, but the error keeps the same order as success:
    // state first, event at the next pump.
    bad->loadBytes(SoundData::Bytes(100, 7));
    EXPECT_FALSE(bad->isReady());
    EXPECT_TRUE(badListener->types.empty());
    pump();
    EXPECT_EQ(badListener->types, std::vector<std::string>{"ioError"});
}

TEST_F(AudioLoad, ANewLoadDropsTheOneRunning)
{
    auto sound = make<Sound>("missing.mp3");
    auto listener = make<LoadListener>();
    listener->attach(*sound);
    // Replaces the load of the missing file before its failure is delivered. Its ioError must not
    // reach the listener, which would take it for the new load's.
    sound->load("tone.mp3");
    settleLoads();
    EXPECT_EQ(listener->count("ioError"), 0U);
    EXPECT_EQ(listener->count("complete"), 1U);

    sound->load("tone.mp3");
    // Closing drops the running load without an event, so the count stays at the 1 from before.
    // The sound is not ready afterwards, although the earlier load had completed.
    sound->close();
    settleLoads();
    EXPECT_EQ(listener->count("complete"), 1U);
    EXPECT_FALSE(sound->isReady());
}

// A load owns its sound and the receivers of its listeners until it ends, so nobody needs to keep them.
TEST_F(AudioLoad, UnkeptSoundStillFinishesItsLoad)
{
    WeakRef<LoadListener> watch;
    bool heard = false;
    {
        auto sound = make<Sound>("tone.mp3");
        auto listener = make<LoadListener>();
        // The callback does not use the listener, which is passed only as the receiver whose
        // lifetime is watched.
        sound->addEventListener("complete", {listener.get(), [&heard](Event&) { heard = true; }});
        watch = listener;
    }
    EXPECT_FALSE(watch.expired());
    settleLoads();
    EXPECT_TRUE(heard);
    EXPECT_TRUE(watch.expired()); // released once the load ended
}

TEST_F(AudioLoad, PlayBeforeTheBytesAreInStartsWhenTheyAre)
{
    // This fixture leaves clock and mixer alone, so the test sets both before it plays.
    Clock::useVirtual(0);
    Mixer::instance().useSilent();
    auto sound = make<Sound>("tone.mp3");
    auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    auto listener = make<EventLog>();
    channel->addEventListener("soundComplete", {listener.get(), &EventLog::on});
    Clock::advance(500); // the load takes its time
    pump();
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(channel->position(), 0.0);

    // The clock stands at 500 while the load settles, so the 1000 ms tone runs from there to 1500.
    // Counted from the call to play, it would have ended at 1000. The 120 frames below reach 1700,
    // past either.
    settleLoads(); // in at 500 ms
    for (int frame = 0; frame < 120; ++frame) {
        Clock::advance(10);
        pump();
    }
    EXPECT_EQ(listener->times, std::vector<std::int64_t>{1500});
}

TEST_F(AudioLoad, PlayWaitingForALoadThatFailsEndsWithoutComplete)
{
    auto sound = make<Sound>("missing.mp3");
    auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    auto listener = make<EventLog>();
    channel->addEventListener("soundComplete", {listener.get(), &EventLog::on});
    settleLoads();
    // One more frame after the failure. By then the waiting channel has given up its place, and
    // without a soundComplete, since nothing was played.
    pump();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(Mixer::instance().channelCount(), 0U);
    EXPECT_TRUE(listener->types.empty());
}
