// The scene clips' common rules as the chase, the file in the cell, the chair and its meeting play them,
// and the small clips: fail-screen members, collectables, the mute and clear buttons and the icons.

#include "EscapeFixture.h"

#include "runtime/audio/Mixer.h"

#include <gtest/gtest.h>

namespace escape_test {
namespace {

class SceneTest : public EscapeFixture {
protected:
    // Shows the scene of a document label and gives its clip.
    Ref<MovieClip> enter(const char* label)
    {
        start();
        document->gotoAndPlay(label);
        host->frames(1);
        return scene();
    }
    Ref<MovieClip> popup() const { return clip(document, "ach"); }
};

TEST_F(SceneTest, ATimedPromptTakesAPressUpToItsLastLiveFrameAndFailsOnItsTimeOutFrame)
{
    auto chase = enter("Chase2");
    playTo(chase, 101);
    EXPECT_FALSE(press(chase, "onedown")) << "no button before its prompt";
    playTo(chase, 166);
    ASSERT_TRUE(press(chase, "onedown"));
    EXPECT_EQ(chase->currentLabel(), "d1");
    EXPECT_TRUE(stored().isUndefined()) << "a right press records nothing";

    document->gotoAndPlay("Chase");
    EXPECT_EQ(scene(), nullptr) << "the retry leaves the chase's frames";
    host->frames(2);
    ASSERT_NE(scene(), chase);
    chase = scene();
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->currentFrame(), 1) << "the chase from its start";
    playTo(chase, 167);
    EXPECT_FALSE(press(chase, "onedown")) << "the prompt is gone on its time-out frame";
    EXPECT_EQ(stored()["shotfail"].toNumber(), 1);
    playTo(chase, 192);
    EXPECT_EQ(text(chase, "fails"), "1") << "recorded before its counters show";
    playTo(chase, 209);
    host->frames(3);
    EXPECT_EQ(chase->currentFrame(), 209);
}

TEST_F(SceneTest, TheEighteenthFailOnTheSlipScreenAwardsBothAndShowsTheLaterPopUp)
{
    storeAllFailsBut("slipfail");
    auto chase = enter("Chase2");
    chase->gotoAndPlay("d1");
    playTo(chase, 518);
    ASSERT_TRUE(press(chase, "twodown"));
    EXPECT_EQ(chase->currentLabel(), "e1");
    EXPECT_EQ(document->record().value("failsach"), 0) << "the fails check waits for the counters";
    playTo(chase, 656);
    EXPECT_EQ(stored()["failsach"].toNumber(), 1);
    EXPECT_EQ(stored()["brawlach"].toNumber(), 1);
    EXPECT_EQ(popup()->currentLabel(), "brawl");
    EXPECT_EQ(text(chase, "unique"), "18");

    // Retry from the member nested in the fail screen resumes after the first prompt.
    auto member = clip(chase, "screen");
    ASSERT_NE(member, nullptr);
    playTo(member, 32);
    press(member, "failretry");
    EXPECT_EQ(chase->currentLabel(), "d1");
    EXPECT_EQ(document->currentLabel(), "Chase2") << "the document stays";
}

TEST_F(SceneTest, TheFileInTheCellFailsAtEachTimeOutAndRetriesItsOwnPrompt)
{
    auto cell = enter("FileCell");
    playTo(cell, 442);
    EXPECT_EQ(stored()["file1fail"].toNumber(), 1);
    playTo(cell, 492);
    EXPECT_EQ(advertRequests(), 1U) << "the first fail screen asks for an advert";
    playTo(cell, 498);
    press(cell, "failretry");
    EXPECT_EQ(cell->currentLabel(), "FileRetry");

    playTo(cell, 441);
    ASSERT_TRUE(press(cell, "timed1")) << "the last live frame still takes the press";
    EXPECT_EQ(cell->currentLabel(), "guard1attack");
    playTo(cell, 658);
    EXPECT_EQ(stored()["file2fail"].toNumber(), 1);
    playTo(cell, 696);
    EXPECT_EQ(advertRequests(), 1U) << "the second fail screen asks for none";
    EXPECT_EQ(text(cell, "fails"), "2");
    press(cell, "failretry2");
    EXPECT_EQ(cell->currentLabel(), "guard1attack");

    playTo(cell, 578);
    press(cell, "timed2");
    playTo(cell, 1068);
    EXPECT_EQ(document->currentLabel(), "Closet");
    EXPECT_FALSE(document->isPlaying());
}

TEST_F(SceneTest, TheChairRecordsBeforeTheMeetingWhoseMemberWaitsForItsFrame)
{
    auto chair = enter("Chair");
    playTo(chair, 124);
    press(chair, "leftarrow");
    EXPECT_EQ(document->currentLabel(), "Meeting");
    EXPECT_EQ(stored()["chairfail"].toNumber(), 1);

    auto meeting = scene();
    playTo(meeting, 399);
    EXPECT_EQ(text(meeting, "fails"), "1");
    auto member = clip(meeting, "screen");
    ASSERT_NE(member, nullptr);
    playTo(member, 25);
    EXPECT_EQ(advertRequests(), 0U);
    playTo(member, 26);
    EXPECT_EQ(advertRequests(), 1U) << "one request per showing";
    playTo(member, 32);
    host->frames(5);
    EXPECT_EQ(member->currentFrame(), 32);
    press(member, "failretry");
    EXPECT_EQ(document->currentLabel(), "Closet");
    EXPECT_EQ(stored()["totalfails"].toNumber(), 1) << "retry records nothing";
}

TEST_F(SceneTest, TheThirdCollectableAwardsAndOneFoundBeforeCountsNothing)
{
    store({{"donut2", Value(1)}, {"donuttotal", Value(1)}});
    start();
    auto second = clip(document, "donut2");
    press(second, "donut");
    EXPECT_EQ(second->currentFrame(), 1) << "found in an earlier play: it stays unfound";
    EXPECT_EQ(document->record().value("donuttotal"), 1);

    auto first = clip(document, "donut1");
    press(first, "donut");
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_TRUE(logged("Donut has been clicked"));
    press(clip(document, "donut3"), "donut");
    EXPECT_EQ(stored()["donuttotal"].toNumber(), 3);
    EXPECT_EQ(stored()["donutach"].toNumber(), 1);
    EXPECT_EQ(popup()->currentLabel(), "donut");
}

TEST_F(SceneTest, MuteHoldsAcrossScreensAndClearEmptiesTheRecordOnTheSecondPress)
{
    start();
    press(clip(document, "mute"), "sound");
    EXPECT_EQ(runtime::audio::Mixer::instance().soundTransform().volume, 0);
    EXPECT_EQ(document->mutedornot, 1);
    document->gotoAndPlay("title");
    playTo(escape::Document::kTitleFrame);
    host->frames(1);
    auto mute = clip(document, "mute");
    EXPECT_EQ(mute->currentFrame(), 2) << "a new button shows the muted look";
    press(mute, "nosound");
    EXPECT_EQ(runtime::audio::Mixer::instance().soundTransform().volume, 1);
    EXPECT_EQ(mute->currentFrame(), 1);

    store({{"totalfails", Value(4)}, {"brawlach", Value(1)}});
    stage->removeChildren();
    start();
    document->gotoAndPlay("achievements");
    playTo(45);
    host->frames(2);
    EXPECT_EQ(clip(document, "brawli")->currentFrame(), 2) << "an earned icon";
    auto clear = clip(document, "clear");
    press(clear, "cleardata");
    host->frames(1);
    EXPECT_EQ(clear->currentFrame(), 2);
    EXPECT_EQ(stored()["totalfails"].toNumber(), 4) << "the first press only asks";
    press(clear, "clearsure");
    EXPECT_EQ(clear->currentFrame(), 1);
    EXPECT_EQ(stored()["totalfails"].toNumber(), 0);
    EXPECT_EQ(stored()["brawlach"].toNumber(), 0);
}

} // namespace
} // namespace escape_test
