// The scene clips' common rules as the chase, the file in the cell, the chair and its meeting and the
// evidence ring play them, the endings, and the small clips: fail-screen members, collectables, the mute
// and clear buttons and the icons.

#include "EscapeFixture.h"

#include "escape/FailScreen.h"

#include "runtime/audio/Mixer.h"

#include <gtest/gtest.h>

namespace escape_test {
namespace {

// Plays scene clips frame by frame and checks what happens on exact frames. enter() starts the
// document, jumps to a label and returns the scene clip shown there; a test then runs frames until
// the clip stands on a given one, presses buttons and reads labels, counters, advert requests and
// the stored record. A jump on the document can replace the scene clip, so scene() has to be asked
// again after it. The frame numbers depend on the fixture clips, and playTo passes only if the
// clip stands on exactly that frame.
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

// The prompt is live up to frame 166 and times out on frame 167, so pressing at 166 and looking
// for the button at 167 pins the boundary from both sides.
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
    // chase still holds the old clip here, so a different pointer proves that the document built a
    // new one.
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
    // Seventeen fails are stored, so slipfail makes the eighteenth and two awards fall on one
    // screen. The pop-up stands on one label at a time, and brawl is the one that remains.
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
    // Each attack has its own time-out, fail flag and retry button: 442 records file1fail and
    // failretry goes back to the first prompt, 658 records file2fail and failretry2 goes back to
    // the second.
    auto cell = enter("FileCell");
    playTo(cell, 442);
    EXPECT_EQ(stored()["file1fail"].toNumber(), 1);
    playTo(cell, 492);
    EXPECT_EQ(advertRequests(), 1U) << "the first fail screen asks for an advert";
    playTo(cell, 498);
    host->frames(3);
    EXPECT_EQ(cell->currentFrame(), 498) << "the first card holds: the frame before the second attack never shows";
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
    // The cell variable keeps the clip alive, so its frame can still be read although the document
    // has moved on to Closet.
    playTo(cell, 1068);
    EXPECT_EQ(document->currentLabel(), "Closet");
    EXPECT_FALSE(document->isPlaying());
}

TEST_F(SceneTest, TheChairRecordsBeforeTheMeetingWhoseMemberWaitsForItsFrame)
{
    // The press at frame 124 records chairfail and moves the document, so the meeting is a new
    // scene clip and has to be fetched again.
    auto chair = enter("Chair");
    playTo(chair, 124);
    press(chair, "leftarrow");
    EXPECT_EQ(document->currentLabel(), "Meeting");
    EXPECT_EQ(stored()["chairfail"].toNumber(), 1);

    auto meeting = scene();
    playTo(meeting, 399);
    EXPECT_EQ(text(meeting, "fails"), "1");
    // The member runs on its own frames: up to 25 it asks for nothing, 26 makes the request, and
    // 32 is where it holds.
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

TEST_F(SceneTest, FailScreenMembersWaitForTheirLiveFrameAskOnceAndLeadWhereTheirRowSays)
{
    struct Case {
        const char* member;
        const char* shownAt; // the document label whose section shows it
        int sceneFrame;      // where the chase shows it; 0 for a member on the document
        int liveFrame;
        const char* retry; // a document label, or a chase label for a member in the chase
        bool restarts;
    };
    // Each row runs three times, once per button, which makes 24 showings. In the first row the
    // member is pressed at 25 without effect, asks for its advert at 26, and failretry then leads
    // to Closet.
    const Case cases[] = {
        {"FS_Chair_453", "Roof", 0, 26, "Closet", true},
        {"FS_Nade_416", "Nades", 0, 26, "Closet", true},
        {"FS_JetPack_529", "JetPack", 0, 26, "RoofChoice", true},
        {"FS_Opacitator_609", "Opacitator", 0, 26, "Bathroom", true},
        {"FS_File_131", "FileWindow", 0, 26, "MainMenu", false},
        {"FS_ChaseNoFirst_639", "Intro", 0, 32, "Chase", true},
        {"FS_ChaseWallHiyt_657", "Chase2", 589, 26, "d1", true},
        {"FS_Final_692", "Chase2", 1328, 26, "f1", true},
    };
    start();
    for (const Case& c : cases) {
        for (const char* button : {"failretry", "retrystart", "menu"}) {
            SCOPED_TRACE(std::string(c.member) + " " + button);
            // From elsewhere, so that the section and its member are built anew.
            document->gotoAndStop("title");
            document->gotoAndPlay(c.shownAt);
            host->frames(1);
            // holder is the timeline that failretry moves: the document when sceneFrame is 0,
            // otherwise the chase, which is sent straight to the frame that shows the member.
            Ref<MovieClip> holder = document;
            if (c.sceneFrame != 0) {
                holder = scene();
                holder->gotoAndPlay(c.sceneFrame);
            }
            auto member = clip(holder, "screen");
            ASSERT_NE(member, nullptr);
            std::string before = holder->currentLabel();
            playTo(member, c.liveFrame - 1);
            ASSERT_TRUE(press(member, button));
            EXPECT_EQ(holder->currentLabel(), before) << "a press before the live frame does nothing";
            // Requests add up over all 24 showings, so only the difference from this point tells
            // what this one asked.
            std::size_t requests = advertRequests();
            playTo(member, c.liveFrame);
            EXPECT_EQ(advertRequests(), requests + 1);
            playTo(member, escape::FailScreen::kHoldFrame);
            host->frames(2);
            EXPECT_EQ(member->currentFrame(), escape::FailScreen::kHoldFrame);
            EXPECT_EQ(advertRequests(), requests + 1) << "one request per showing";

            press(member, button);
            if (std::string_view(button) == "failretry") {
                EXPECT_EQ(holder->currentLabel(), c.retry);
            } else if (std::string_view(button) == "menu") {
                EXPECT_EQ(document->currentLabel(), "title");
            } else {
                // FS_File_131 is the row that does not restart: its retrystart leaves the document
                // on FileWindow. For the chase rows too, the document is checked here and not the
                // holder.
                EXPECT_EQ(document->currentLabel(), c.restarts ? "MainMenu" : c.shownAt);
            }
        }
    }
    EXPECT_TRUE(stored().isUndefined()) << "no member records anything";
}

TEST_F(SceneTest, TheEvidenceRingTurnsBothWaysAndOnlyTheBagIsTheRightPiece)
{
    auto cell = enter("Cellphone");
    playTo(cell, 1473);
    host->frames(2);
    EXPECT_EQ(cell->currentFrame(), 1473) << "the choice of six holds";

    // Pressed in turn: each lands on its page's frame and holds there.
    const std::pair<const char*, const char*> turns[] = {{"shovel", "shovel"}, {"PWright3", "device"},
        {"PWright4", "tape"}, {"PWright5", "note"}, {"PWright6", "photo"}, {"PWright", "bag"}, {"PWleft2", "photo"},
        {"PWleft", "note"}, {"PWleft6", "tape"}, {"PWleft5", "device"}, {"PWleft4", "shovel"}, {"PWleft3", "bag"},
        {"eback2", "Evidence"}, {"note", "note"}, {"eback6", "Evidence"}};
    // The order of the table matters, since a press may need a button of the page opened before
    // it. The PWright buttons go on from shovel through device, tape, note and photo to bag, the
    // PWleft buttons go back through the same pages to bag, and the eback buttons return to the
    // choice.
    for (const auto& [button, page] : turns) {
        ASSERT_TRUE(press(cell, button)) << button;
        host->frames(1);
        EXPECT_EQ(cell->currentLabel(), page) << button;
        EXPECT_FALSE(cell->isPlaying()) << button;
    }
    EXPECT_TRUE(stored().isUndefined()) << "turning pages records nothing";

    int fails = 0;
    // The five wrong pieces share one fail flag: totalfails climbs from 1 to 5 while uniquefails
    // stays at 1.
    for (const char* piece : {"photo", "shovel", "device", "tape", "note"}) {
        SCOPED_TRACE(piece);
        press(cell, piece);
        press(cell, "presentfail");
        ++fails;
        EXPECT_EQ(cell->currentLabel(), "efail");
        auto presented = clip(cell, "presented");
        ASSERT_NE(presented, nullptr);
        EXPECT_EQ(presented->currentLabel(), piece) << "the fail holds up the piece presented";
        EXPECT_EQ(stored()["totalfails"].toNumber(), fails);
        EXPECT_EQ(stored()["uniquefails"].toNumber(), 1);
        playTo(cell, 2192);
        press(cell, "failretry");
        EXPECT_EQ(cell->currentLabel(), "efail") << "the buttons are not live before 2193";
        // Taken at 2192, the last frame before the buttons go live, so the increase by one belongs
        // to frame 2193.
        std::size_t requests = advertRequests();
        playTo(cell, 2193);
        EXPECT_EQ(advertRequests(), requests + 1);
        playTo(cell, 2203);
        EXPECT_EQ(text(cell, "fails"), std::to_string(fails));
        playTo(cell, 2206);
        press(cell, "failretry");
        EXPECT_EQ(cell->currentFrame(), 1473) << "back to the choice of six, not the page";
    }

    press(cell, "bag");
    press(cell, "presentsuccess");
    EXPECT_EQ(cell->currentLabel(), "ESuccess");
    playTo(cell, 5278);
    host->frames(2);
    EXPECT_EQ(cell->currentFrame(), 5278);
    EXPECT_EQ(stored()["totalfails"].toNumber(), fails) << "the bag records nothing";
    EXPECT_EQ(document->currentLabel(), "Cellphone") << "the scene moves the document nowhere";

    // This fail comes after totalfails was compared with the five counted ones; made earlier, it
    // would raise the total to 6.
    cell->gotoAndPlay("Evidence");
    press(cell, "tape");
    press(cell, "presentfail");
    playTo(cell, 2206);
    press(cell, "failtostart");
    EXPECT_EQ(document->currentLabel(), "MainMenu");
}

TEST_F(SceneTest, EndingsAwardOnceAttachOnTheirFramesAndShowTheCountersNearTheirEnd)
{
    struct Case {
        const char* shownAt;
        const char* flag;
        const char* popup;
        int awardFrame;
        int buttonFrame;
        int counterFrame;
        int lastFrame;
        std::size_t adverts;
        std::vector<std::pair<const char*, const char*>> buttons; // each with where it sends the document
    };
    // The Plungers row reads: award at 47, buttons from 68, counters at 733, hold at 787, one
    // advert on the way. In the Drill row award and buttons share frame 38, so the early-press
    // check is skipped for it.
    const Case cases[] = {
        {"Crowbar", "legalach", "legal", 28, 55, 831, 850, 0, {{"tryending", "MainMenu"}, {"menu", "title"}}},
        {"Plungers", "sneakyach", "sneaky", 47, 68, 733, 787, 1,
            {{"failretry", "RoofChoice"}, {"retrystart", "MainMenu"}, {"menu", "title"}}},
        {"Drill", "badassach", "badass", 38, 38, 671, 679, 0, {{"tryending", "MainMenu"}, {"menu", "title"}}},
    };
    store({{"totalfails", Value(5)}, {"uniquefails", Value(2)}});
    start();
    for (const Case& c : cases) {
        for (const auto& [button, target] : c.buttons) {
            SCOPED_TRACE(std::string(c.flag) + " " + button);
            // The document and its record last through all seven visits, so an ending is first
            // reached with its flag at 0 and later with 1, when the pop-up need not change.
            bool first = document->record().value(c.flag) == 0;
            document->gotoAndPlay(c.shownAt);
            host->frames(1);
            auto ending = clip(document, "ending");
            ASSERT_NE(ending, nullptr);
            std::string popupBefore = popup()->currentLabel();
            playTo(ending, c.awardFrame - 1);
            EXPECT_EQ(popup()->currentLabel(), popupBefore);
            playTo(ending, c.awardFrame);
            EXPECT_EQ(stored()[c.flag].toNumber(), 1);
            if (first) {
                EXPECT_EQ(popup()->currentLabel(), c.popup);
            }
            if (c.buttonFrame > c.awardFrame) {
                playTo(ending, c.buttonFrame - 1);
                // The result of the press is left unread because the button may not be there yet;
                // what counts is that the document stays.
                press(ending, button);
                EXPECT_EQ(document->currentLabel(), c.shownAt) << "no button before its frame";
            }
            std::size_t requests = advertRequests();
            playTo(ending, c.counterFrame - 1);
            EXPECT_EQ(text(ending, "fails"), "");
            playTo(ending, c.counterFrame);
            EXPECT_EQ(text(ending, "fails"), "5");
            EXPECT_EQ(text(ending, "unique"), "2");
            playTo(ending, c.lastFrame);
            host->frames(2);
            EXPECT_EQ(ending->currentFrame(), c.lastFrame);
            // Covers the frames from the early press to the last one: one request for Plungers,
            // none for the other two.
            EXPECT_EQ(advertRequests() - requests, c.adverts);
            press(ending, button);
            EXPECT_EQ(document->currentLabel(), target);
        }
    }
    EXPECT_EQ(stored()["totalfails"].toNumber(), 5) << "the endings record no fail";
}

TEST_F(SceneTest, TheThirdCollectableAwardsAndOneFoundBeforeCountsNothing)
{
    // donut2 is already found, so pressing it leaves donuttotal at 1; donut1 and donut3 bring it
    // to 2 and 3, and the third sets donutach.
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
    // The return to the title builds a new mute button, so the muted look has to come from state
    // that outlives the clip.
    document->gotoAndPlay("title");
    playTo(escape::Document::kTitleFrame);
    host->frames(1);
    auto mute = clip(document, "mute");
    EXPECT_EQ(mute->currentFrame(), 2) << "a new button shows the muted look";
    press(mute, "nosound");
    EXPECT_EQ(runtime::audio::Mixer::instance().soundTransform().volume, 1);
    EXPECT_EQ(mute->currentFrame(), 1);

    store({{"totalfails", Value(4)}, {"brawlach", Value(1)}});
    // An open record ignores later changes to the stored area, so a new document is needed to take
    // in the 4 fails and the earned brawlach.
    stage->removeChildren();
    start();
    document->gotoAndPlay("achievements");
    playTo(45);
    host->frames(2);
    EXPECT_EQ(clip(document, "brawli")->currentFrame(), 2) << "an earned icon";
    auto clear = clip(document, "clear");
    // Clearing takes two presses: cleardata turns the clip to frame 2 and leaves the record alone,
    // clearsure empties it and turns the clip back to frame 1.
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
