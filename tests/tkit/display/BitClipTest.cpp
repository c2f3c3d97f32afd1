/*
 * Steps bitmap clips through time one tick at a time and checks which frame they show. A clip
 * advances by itself, once per tick or by accumulated time if it has a rate, and wraps from its
 * last frame to its first. Director builds on that wrap: it reports a run as complete when frame
 * one comes round again, so a clip that cannot move, or is disposed on the way, is never reported.
 * The last tests cover creation by name, removal, and the same single run for an authored clip.
 */
#include "tkit/display/BitClip.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"

#include "../driver/FrameFixture.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/BitMouseClip.h"
#include "tkit/display/struct/BitFrame.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Director.h"

#include <filesystem>
#include <vector>

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;
using tkit::display::BitClip;
using tkit::display::structs::BitFrame;
using tkit::display::structs::FrameCollector;
using tkit::utils::Director;

namespace {

// Frames i of their own bitmap, each offset by (i, 2 i).
Ref<FrameCollector> frames(int count)
{
    // Each bitmap is i + 1 wide, and x and y differ, so a wrong frame or swapped offsets would
    // show. Index i is frame i + 1: frame 2 stands at (1, 2).
    auto collector = make<FrameCollector>(count);
    for (int i = 0; i < count; ++i) {
        collector->set(i, make<BitFrame>(make<BitmapData>(i + 1, 1), i, 2 * i));
    }
    return collector;
}

class Clip : public FrameFixture {
protected:
    void listenStops(BitClip& clip)
    {
        // The listener keeps a pointer to the fixture's list, so the clip must not send after the
        // fixture is gone.
        auto* seen = &stops;
        clip.addEventListener(
            tkit::event::QoEvent::STOP, [seen](runtime::core::Event& event) { seen->push_back(event.type()); });
    }

    std::vector<std::string> stops;
};

} // namespace

TEST_F(Clip, ANewClipPlaysFromFrameOneOnOrOffTheStageAndShowsEachFrameAtItsOffset)
{
    auto collector = frames(3);
    auto clip = make<BitClip>(collector);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 3);
    frame();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->bitmap->bitmapData(), collector->get(1)->bitmapData());
    EXPECT_EQ(clip->bitmap->x(), 1);
    EXPECT_EQ(clip->bitmap->y(), 2);
    // Two ticks from frame 2: first to 3, then round to 1.
    frame();
    frame();
    EXPECT_EQ(clip->currentFrame(), 1) << "from the last frame back to the first";
}

TEST_F(Clip, AOneFrameClipNeverPlaysAndDirectorNeverCompletesIt)
{
    auto clip = make<BitClip>(frames(1));
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    EXPECT_FALSE(clip->isPlaying());
    bool done = false;
    // Completion means coming back to frame one. A single frame never leaves it, so the callback
    // must not count on being called for such a clip.
    Director::playOnce(clip, [&done](const Director::Arguments&) { done = true; });
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(done);
    EXPECT_THROW(make<BitClip>(make<FrameCollector>(0)), std::invalid_argument);
}

TEST_F(Clip, GoingToAFrameOutsideTheClipShowsTheNearestEnd)
{
    const std::pair<int, int> cases[] = {{0, 1}, {99, 10}, {4, 4}, {-3, 1}};
    for (auto [asked, shown] : cases) {
        auto clip = make<BitClip>(frames(10));
        clip->stopAtFrame(asked);
        EXPECT_EQ(clip->currentFrame(), shown) << asked;
        EXPECT_FALSE(clip->isPlaying()) << asked;
    }
}

TEST_F(Clip, TheStopFrameStopsAndSendsEachTimeItIsShownBeforeAPlayFromIt)
{
    auto clip = make<BitClip>(frames(5));
    listenStops(*clip);
    // Two ticks take the clip from 1 to 3, where it stops and sends once. Being sent to frame 3
    // sends again, even though the clip already stands there.
    clip->stopFrame = 3;
    frame();
    frame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(stops.size(), 1U);
    clip->stopAtFrame(3);
    EXPECT_EQ(stops.size(), 2U);
    // Showing the frame sends the third event, and the play that follows overrides the stop;
    // otherwise a clip could never get past its stop frame.
    clip->playFromFrame(3);
    EXPECT_EQ(stops.size(), 3U);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(Clip, ARateAdvancesOnlyWhenTheAccumulatedTimeExceedsTheFrameTime)
{
    // 1000 / 30 is cut to whole milliseconds. With 33.33 the fifth sum would merely equal the
    // frame time, and frame 4 would come a tick later.
    auto clip = make<BitClip>(frames(10), 30); // 33 ms
    // Sums 20, 40 (7 left), 27, 47 (14 left), 34 (1 left), 21.
    const int expected[] = {1, 2, 2, 3, 4, 4};
    for (int shown : expected) {
        frame(20);
        EXPECT_EQ(clip->currentFrame(), shown);
    }
    auto exact = make<BitClip>(frames(3), 30);
    frame(33);
    EXPECT_EQ(exact->currentFrame(), 1) << "33 is not more than 33";
    EXPECT_EQ(exact->fps(), 30U);
}

TEST_F(Clip, ProgressPicksTheNearestFrameHalvesUpward)
{
    auto clip = make<BitClip>(frames(10));
    // Half way from frame 1 to frame 10 is 5.5, which goes up to 6. Progress reads back as 6 / 10,
    // so it need not equal the value that was set.
    clip->setProcess(0.5);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_DOUBLE_EQ(clip->process(), 0.6);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(Clip, LeavingTheStageHoldsTheFrameUntilPlay)
{
    auto clip = stage->addChild(make<BitClip>(frames(4)));
    frame();
    stage->removeChild(*clip);
    frame();
    EXPECT_EQ(clip->currentFrame(), 2);
    // Off the stage the clip still calls itself playing although it does not advance, and being
    // added again is not enough to move it: isPlaying alone does not tell whether frames are
    // running.
    EXPECT_TRUE(clip->isPlaying());
    stage->addChild(clip);
    frame();
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->play();
    frame();
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(Clip, DirectorCompletesOnReturningToFrameOneAndDisposingEndsTheRunSilently)
{
    auto clip = make<BitClip>(frames(8));
    // From frame 5 the run needs four ticks, 6, 7, 8 and 1. The two ticks left over show that the
    // callback is not called again.
    clip->gotoFrameFlag(5);
    std::vector<int> seen;
    Director::playOnce(clip, [&seen, &clip](const Director::Arguments& args) {
        seen.push_back(clip->currentFrame());
        seen.push_back(static_cast<int>(args.size()));
    });
    for (int i = 0; i < 6; ++i) {
        frame();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));

    auto other = make<BitClip>(frames(3));
    bool done = false;
    Director::playOnce(other, [&done](const Director::Arguments&) { done = true; });
    frame();
    // Disposed at frame 2 of 3; two more ticks would have completed the run. The second call must
    // be harmless.
    other->dispose();
    other->dispose();
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    EXPECT_FALSE(done);
    EXPECT_FALSE(other->bitmap);
    other->play();
    EXPECT_FALSE(other->isPlaying());

    // A later dispose still repeats the base sprite's steps: put on the stage again, the clip leaves it.
    stage->addChild(other);
    other->addEventListener("custom", [](runtime::core::Event&) {});
    other->dispose();
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_EQ(other->listenerRecordCount(), 0U);
}

TEST_F(Clip, CreateBitClipNeedsASequence)
{
    EXPECT_THROW(tkit::display::BitFactory::createBitClip("no.Such", 0), std::invalid_argument);
    // The sequence has to be mapped under the name before a clip can be made from it; an unknown
    // name throws.
    tkit::display::BitFactory::mappingFrameCollector("seq", frames(2));
    auto clip = tkit::display::BitFactory::createBitClip("seq", 24, true);
    EXPECT_TRUE(std::dynamic_pointer_cast<tkit::display::BitMouseClip>(clip));
}

TEST_F(Clip, RemoveMovieDetachesAndStops)
{
    auto clip = stage->addChild(make<BitClip>(frames(3)));
    Director::removeMovie(clip);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(clip->isPlaying());
    auto box = make<runtime::display::Sprite>();
    box->addChild(make<runtime::display::Sprite>());
    box->addChild(make<runtime::display::Sprite>());
    Director::removeMoviesChild(box);
    EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(Clip, AnAuthoredClipPlaysOnceFromFrameOneAndLeavesItsParentByDefault)
{
    runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(),
        "clip once.Spin frames 3\n  place once.Dot\nsprite once.Dot\n  shape rect=0,0,2,2 fill=#000000\n", "once.clip",
        std::filesystem::temp_directory_path());
    auto movie =
        std::dynamic_pointer_cast<runtime::clip::MovieClip>(runtime::clip::Library::shared()->create("once.Spin"));
    ASSERT_TRUE(movie);
    stage->addChild(movie);
    // Parks the clip on its last frame, so that frame 1 below can come only from playOnceMC
    // rewinding it.
    movie->gotoAndStop(3);
    Director::playOnceMC(movie);
    EXPECT_EQ(movie->currentFrame(), 1);
    // The limit lets the test fail instead of looping for ever if the clip is not removed.
    for (int i = 0; i < 6 && movie->parent(); ++i) {
        frame();
    }
    EXPECT_EQ(movie->parent(), nullptr);
}
