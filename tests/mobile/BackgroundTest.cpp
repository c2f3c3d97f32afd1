#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "mobile/android/NE.h"
#include "mobile/support/WrapperFixture.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Keyboard.h"

namespace mobile_test {
namespace {

using event::GlobalEvent;
using mobile::android::NE;
using runtime::display::Keyboard;

// Hears the pause and resume events, and the frame rate at that moment.
class Ear : public runtime::core::Object {
public:
    void heard(runtime::core::Event& event)
    {
        events.push_back(
            event.type() + "@" + std::to_string(static_cast<int>(runtime::display::Stage::current()->frameRate())));
    }
    std::vector<std::string> events;
};

class BackgroundTest : public WrapperFixture {
protected:
    void SetUp() override
    {
        WrapperFixture::SetUp();
        ear = runtime::core::make<Ear>();
        auto& broadcaster = event::EventBroadcaster::getIns();
        broadcaster.addEventListener(GlobalEvent::GAME_PAUSED, {ear.get(), &Ear::heard});
        broadcaster.addEventListener(GlobalEvent::GAME_RESUME, {ear.get(), &Ear::heard});
    }
    static void setVolume(double volume)
    {
        auto transform = runtime::audio::Mixer::instance().soundTransform();
        transform.volume = volume;
        runtime::audio::Mixer::instance().setSoundTransform(transform);
    }
    static double volume() { return runtime::audio::Mixer::instance().soundTransform().volume; }

    runtime::core::Ref<Ear> ear;
};

TEST_F(BackgroundTest, BackgroundSilencesAndSlowsAndTheForegroundRestores)
{
    NE::getIns().init();
    host->deactivate();
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(NE::getIns().gamePaused);
    // The stage holds the rate within what the loop runs; the trace tells what the stage reports.
    EXPECT_DOUBLE_EQ(stage->frameRate(), runtime::display::Stage::kMinFrameRate);
    EXPECT_TRUE(logged("---------------------in bgMode--_stage.frameRate-0.01"));

    host->activate();
    EXPECT_EQ(volume(), 1);
    EXPECT_FALSE(NE::getIns().gamePaused);
    EXPECT_EQ(stage->frameRate(), kGameFrameRate);
    // Pause is heard at the game's rate, resume after the rate is back.
    EXPECT_EQ(ear->events, (std::vector<std::string>{"game_paused@30", "game_resume@30"}));
}

// The volume the game had when it left comes back, whatever came between.
TEST_F(BackgroundTest, TheForegroundGivesBackTheVolumeTheGameHad)
{
    struct Case {
        const char* why;
        double before;
        int deactivations;
    };
    const Case cases[] = {
        {"a muted game stays muted", 0, 1},
        {"a quiet game stays quiet", 0.4, 1},
        {"two background notices in a row", 0.6, 2},
    };
    NE::getIns().init();
    for (const auto& c : cases) {
        setVolume(c.before);
        for (int i = 0; i < c.deactivations; ++i) {
            host->deactivate();
            EXPECT_EQ(volume(), 0) << c.why;
        }
        host->activate();
        EXPECT_DOUBLE_EQ(volume(), c.before) << c.why;
    }
}

TEST_F(BackgroundTest, AnActivateWithoutABackgroundLeavesTheVolumeButRunsTheRest)
{
    NE::getIns().init();
    setVolume(0);
    stage->setFrameRate(60);
    host->activate();
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(stage->frameRate(), kGameFrameRate);
    EXPECT_EQ(ear->events, (std::vector<std::string>{"game_resume@30"}));
}

TEST_F(BackgroundTest, TwoBackgroundNoticesPauseTwiceWithTheSameState)
{
    NE::getIns().init();
    host->deactivate();
    host->deactivate();
    EXPECT_EQ(ear->events.size(), 2U);
    EXPECT_TRUE(NE::getIns().gamePaused);
    EXPECT_DOUBLE_EQ(stage->frameRate(), runtime::display::Stage::kMinFrameRate);
}

TEST_F(BackgroundTest, HomeGoesToTheBackgroundAndBackOnlyTraces)
{
    NE::getIns().init();
    host->pressKey(Keyboard::BACK);
    EXPECT_FALSE(NE::getIns().gamePaused);
    EXPECT_TRUE(logged("BACKSPACE or BACK is pressed"));
    EXPECT_FALSE(runtime::host::Application::instance().exitRequested());

    host->pressKey(Keyboard::HOME);
    EXPECT_TRUE(NE::getIns().gamePaused);
    EXPECT_EQ(volume(), 0);
    host->activate();
    EXPECT_FALSE(NE::getIns().gamePaused);
    EXPECT_EQ(volume(), 1);
}

TEST_F(BackgroundTest, OnlyTheFirstStartCountsAndItsFrameRateComesBack)
{
    NE::getIns().init();
    stage->setFrameRate(12);
    NE::getIns().init();
    host->deactivate();
    host->activate();
    EXPECT_EQ(stage->frameRate(), kGameFrameRate);
    EXPECT_EQ(count("init NE"), 1U);
    EXPECT_EQ(ear->events.size(), 2U);
}

TEST_F(BackgroundTest, NothingHappensBeforeTheStart)
{
    NE::getIns();
    host->deactivate();
    EXPECT_EQ(volume(), 1);
    EXPECT_FALSE(NE::getIns().gamePaused);
    EXPECT_TRUE(ear->events.empty());
}

// In the background the loop runs no frames, and the first one after coming back runs at once.
TEST_F(BackgroundTest, TheBackgroundSleepsAndTheForegroundWakesAtOnce)
{
    NE::getIns().init();
    host->frames(1);
    host->deactivate();
    const auto framesBefore = host->frameCount();
    host->advance(60000);
    EXPECT_LE(host->frameCount() - framesBefore, 1U);

    host->activate();
    const auto framesBack = host->frameCount();
    host->advance(1);
    EXPECT_EQ(host->frameCount() - framesBack, 1U);
}

// A game's listener that breaks on the pause is the game's error, for the loop to report; the background
// must still sleep.
TEST_F(BackgroundTest, AListenerThatBreaksOnThePauseLeavesTheBackgroundAsleep)
{
    struct Breaker : runtime::core::Object {
        void paused() { throw std::runtime_error("pause broke"); }
    };
    auto breaker = runtime::core::make<Breaker>();
    event::EventBroadcaster::getIns().addEventListener(GlobalEvent::GAME_PAUSED, {breaker.get(), &Breaker::paused});
    NE::getIns().init();
    host->deactivate();
    EXPECT_EQ(host->errors(), 1U);
    EXPECT_TRUE(NE::getIns().gamePaused);
    EXPECT_DOUBLE_EQ(stage->frameRate(), runtime::display::Stage::kMinFrameRate);
}

TEST_F(BackgroundTest, QuitEndsTheApplicationAndHoldsOffEveryExitingNotice)
{
    NE::getIns().init();
    event::EventBroadcaster::getIns().dispatchEvent(GlobalEvent(GlobalEvent::QUIT));
    EXPECT_TRUE(runtime::host::Application::instance().exitRequested());
    // After a quit request the system's own close is held off and turned into exits of our own.
    EXPECT_FALSE(host->requestExit());
    EXPECT_FALSE(host->requestExit());
    host->advance(static_cast<std::int64_t>(NE::kExitRetryMs) * 3);
    EXPECT_EQ(host->errors(), 0U);
}

} // namespace
} // namespace mobile_test
