/*
 * Follows a one-shot clip through its round trip: BMCPool hands it out by sequence name,
 * Director::playOnceBMCO() plays it, and at the end of the run it is reset, taken off its
 * container and put back in the pool's list for that name. The clip holds just a weak link to its
 * pool, which decides whether it has anywhere to return to. The fixture maps a short sequence
 * first, because the pool needs one under the requested name.
 */
#include "common/pool/BMCPool.h"

#include "../../tkit/driver/FrameFixture.h"
#include "common/view/FF.h"
#include "common/view/tools/BitClipOncer.h"
#include "runtime/display/Sprite.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/struct/BitFrame.h"
#include "tkit/utils/Director.h"

#include <stdexcept>
#include <string>
#include <vector>

using common::pool::BMCPool;
using common::view::FF;
using common::view::tools::BitClipOncer;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;
using tkit::display::structs::BitFrame;
using tkit::display::structs::FrameCollector;
using tkit::utils::Director;

namespace {

constexpr int kSpinFrames = 3;

// A cached sequence "fx.Spin" of three frames, each its own bitmap.
class Oncer : public FrameFixture {
protected:
    Oncer()
    {
        auto collector = make<FrameCollector>(kSpinFrames);
        for (int i = 0; i < kSpinFrames; ++i) {
            collector->set(i, make<BitFrame>(make<BitmapData>(i + 1, 1)));
        }
        tkit::display::BitFactory::mappingFrameCollector("fx.Spin", collector);
        stage->addChild(box);
    }

    // Frames until the clip has left its container, at most a few more than one run takes.
    void runOut(const Ref<BitClipOncer>& clip)
    {
        // The limit of 6 frames ends the wait even if the clip stays put. A clip with no container
        // gets no frames at all here, so tests with such a clip count frames themselves.
        for (int i = 0; i < 2 * kSpinFrames && clip->parent(); ++i) {
            frame();
        }
    }

    Ref<BMCPool> pool = make<BMCPool>();
    Ref<runtime::display::Sprite> box = make<runtime::display::Sprite>();
};

} // namespace

TEST_F(Oncer, APooledClipPlaysOnceThenWaitsInItsPoolDetachedAndStoppedOnFrameOne)
{
    auto first = pool->get("fx.Spin");
    auto second = pool->get("fx.Spin");
    ASSERT_NE(first, second);
    EXPECT_EQ(first->classname, "fx.Spin");
    EXPECT_EQ(first->targetPool.lock(), pool);
    EXPECT_TRUE(pool->dic["fx.Spin"].empty());

    box->addChild(first);
    // Values away from the defaults, so that the later checks can see the clip being set back.
    first->setPosition(7, 9);
    first->setAlpha(0.5);
    Director::playOnceBMCO(first);
    frame();
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_EQ(first->parent(), box.get());
    runOut(first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->currentFrame(), 1);
    ASSERT_EQ(pool->dic["fx.Spin"].size(), 1U);

    auto again = pool->get("fx.Spin");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->x(), 0);
    EXPECT_EQ(again->y(), 0);
    EXPECT_EQ(again->alpha(), 1) << "init sets it back";
    EXPECT_TRUE(pool->dic["fx.Spin"].empty());
}

TEST_F(Oncer, TheRateCountsOnlyForAClipMadeNowAndAGivenCallbackRunsAfterTheReset)
{
    auto clip = pool->get("fx.Spin", 30);
    EXPECT_EQ(clip->fps(), 30U);
    // Neither get() asks for 0, so finding it at the end proves that the clip was reused with its
    // own rate.
    clip->setFps(0);
    std::vector<std::string> seen;
    Director::playOnceBMCO(
        clip,
        [&](const Director::Arguments& args) {
            // Size 1 means the clip was back in the pool before the callback ran.
            seen.push_back(pool->dic["fx.Spin"].size() == 1 ? "pooled" : "not pooled");
            seen.push_back(args.at(0).toString());
        },
        Director::Arguments{runtime::core::Value("done")});
    for (int i = 0; i < 2 * kSpinFrames; ++i) {
        frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"pooled", "done"}));
    EXPECT_EQ(pool->get("fx.Spin", 24)->fps(), 0U) << "a reused clip keeps its rate";
}

TEST_F(Oncer, DisposingDuringARunEndsItWithoutCompletionAndForGood)
{
    auto clip = pool->get("fx.Spin");
    box->addChild(clip);
    bool done = false;
    Director::playOnceBMCO(clip, [&done](const Director::Arguments&) { done = true; });
    frame();
    // The pool is still alive, so the expired link below is the work of dispose() and not the
    // pool's end. After that neither reset() nor an explicit drop() brings the clip back.
    clip->dispose();
    for (int i = 0; i < 2 * kSpinFrames; ++i) {
        frame();
    }
    EXPECT_FALSE(done);
    EXPECT_TRUE(clip->targetPool.expired());
    clip->reset();
    pool->drop(clip);
    EXPECT_TRUE(pool->dic["fx.Spin"].empty()) << "a disposed clip never goes back";
}

TEST_F(Oncer, AOneShotClipWithoutAPoolOrWithoutASequence)
{
    auto loose = FF::getBMCO("fx.Spin");
    EXPECT_TRUE(loose->targetPool.expired());
    box->addChild(loose);
    Director::playOnceBMCO(loose);
    for (int i = 0; i < 2 * kSpinFrames; ++i) {
        frame();
    }
    EXPECT_FALSE(loose->isPlaying());
    EXPECT_EQ(loose->parent(), box.get()) << "nothing to go back to: it stays where it is";

    // Caught by hand because the text is checked too: the message names the missing sequence. The
    // failed call leaves no clip behind under that name.
    try {
        pool->get("fx.None");
        FAIL() << "no sequence";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[BitFactory]没有找到名为fx.None的帧序列");
    }
    EXPECT_TRUE(pool->dic["fx.None"].empty());
}
