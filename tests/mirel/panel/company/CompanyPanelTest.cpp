// The agency over the game's own skin: the heroine's badge and portrait, the first-title gift and its
// clip, the tutorial step, the work door that the title opens, the status bar it carries and the close
// back to the street.

#include "../Rounds.h"
#include "../StreetScreenFixture.h"

#include "common/center/PopCenter.h"
#include "mirel/Game.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/media/MediaPanel.h"
#include "mirel/panel/story/StoryPanel.h"
#include "mirel/panel/task/TaskPanel.h"
#include "mirel/view/GuideMovie.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Object.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tkit/display/BitFactory.h"
#include "tkit/utils/Filter.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::company::CharaUI;
using mirel::panel::company::CompanyPanel;
using mirel::panel::main::MainPanel;
using runtime::core::make;
using runtime::core::Ref;

// A fade of a panel, and a step past it.
constexpr std::int64_t kPastFadeMs = 350;
// Must equal the quick_fill that SetUp writes into the settings sheet.
constexpr std::int32_t kQuickFill = 7;
// The portrait as the tests draw it: the largest the skin allows for.
constexpr int kPortraitWidth = 240;
constexpr int kPortraitHeight = 336;

// Each test sets the record's title level, guide step or flags first and then calls visit(), since
// the agency decides at its showing whether the gift, the tutorial clips and the work door are
// due. leave() takes the panel off but keeps the instance, so that it can be shown again; its
// close button discards it. The clips lie over the agency as children of their own, which clips()
// reads. The status bar is the street's, lent to the agency while that is shown.
class Agency : public StreetScreenFixture {
protected:
    // The skins go first, then the portrait's picture, the sheets, the record and the saving
    // layer. The street is not popped here; tests that start there pop it themselves.
    void SetUp() override
    {
        // The agency's skin and the skins of the screens behind its doors. The work list's includes the
        // agency's, read here already as text.
        startScreens({"money.clip", "setting.clip"});
        readSkinWithoutGuides("company.clip");
        const std::filesystem::path content = MIREL_CONTENT;
        // Has to come before work.clip is read: the mark under the file's canonical path keeps
        // that include from reading the agency's skin a second time.
        runtime::clip::Library::shared()->markRead(std::filesystem::weakly_canonical(content / "skins/company.clip"));
        readSkinWithoutGuides("storylist.clip");
        readSkinWithoutGuides("work.clip");
        runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), content / "skins/media.clip", content);
        // With the picture already in the cache, a CharaUI has its portrait as soon as it is made
        // and the tests need not wait for a load.
        tkit::display::BitFactory::mappingBitmapData(
            CharaUI::kPortrait, make<runtime::display::BitmapData>(kPortraitWidth, kPortraitHeight));
        // Goes in before the last closing brace, so it becomes one more member of the outermost
        // object, and before build().
        sheets["setting2"].insert(sheets["setting2"].rfind('}'), R"(, "quick_fill": 7)");
        build();
        Game::getIns()->master = newRecord();
        // The saving layer, as the game has it from its start: the media screen stores the word of the day.
        mirel::net::NetCenter::getIns();
    }

    // Shows the kept instance, or a new one after a close. Tests that need the same panel again
    // pop their own reference.
    Ref<CompanyPanel> visit()
    {
        auto agency = CompanyPanel::getIns();
        common::center::PopCenter::POP(agency);
        host->advance(kPastFadeMs);
        return agency;
    }
    // Takes the agency off the stage without discarding it, so its filters and unfinished clips
    // are still there at the next show.
    void leave(const Ref<CompanyPanel>& agency)
    {
        agency->showOut();
        host->advance(kPastFadeMs);
    }

    // The symbols of the tutorial clips on the agency, bottom to top.
    static std::vector<std::string> clips(const CompanyPanel& agency)
    {
        // Goes through the direct children in display order, so the last name is the clip on top.
        // A guide without a clip is listed as "none" and not dropped.
        std::vector<std::string> names;
        for (int i = 0; i < agency.numChildren(); ++i) {
            if (auto guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(agency.getChildAt(i))) {
                names.push_back(guide->mv ? guide->mv->symbol()->name : "none");
            }
        }
        return names;
    }

    // Looked up at each call, so after a load it gives the record the game holds by then. Do not
    // keep the reference across one.
    mirel::element::MasterVo& player() { return *Game::currentMaster(); }
};

TEST_F(Agency, TheBadgeShowsTheTitleAndThePortraitStandsOnTheOrigin)
{
    struct Case {
        std::int32_t title;
        bool badge;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{4, true}}) {
        SCOPED_TRACE(testing::Message() << "title " << c.title);
        // Set before the CharaUI is made, so that the badge finds it.
        player().titleLevel = c.title;
        auto chara = make<CharaUI>(runtime::clip::Library::shared()->create(CharaUI::kSymbol));
        EXPECT_EQ(chara->mc_title->visible(), c.badge);
        if (c.badge) {
            // The badge's frame number is the title itself, and it stands still there; title 0 has
            // no frame and hides the badge.
            EXPECT_EQ(chara->mc_title->currentFrame(), c.title);
            EXPECT_FALSE(chara->mc_title->isPlaying());
        }
        // A cached picture arrives at once: bottom centre on the origin, beneath the badge.
        ASSERT_NE(chara->img, nullptr);
        EXPECT_EQ(chara->img->parent(), chara.get());
        EXPECT_EQ(chara->getChildIndex(*chara->img), 0);
        // For a picture of 240 by 336 this is x = -120 and y = -336.
        EXPECT_DOUBLE_EQ(chara->img->x(), -kPortraitWidth / 2.0);
        EXPECT_DOUBLE_EQ(chara->img->y(), -kPortraitHeight);
    }
    // The agency's own, bound from its skin: one portrait under one badge.
    const auto& chara = *visit()->ui->ui_chara;
    ASSERT_EQ(chara.numChildren(), 2);
    EXPECT_EQ(chara.getChildAt(0), chara.img);
    EXPECT_EQ(chara.getChildAt(1), chara.skin());
    // The loop's last case left the title at 4.
    EXPECT_EQ(chara.mc_title->currentFrame(), 4);
}

// The other side of the gift test: without a title the visit must change neither coins nor flag,
// and must send no broadcast.
TEST_F(Agency, AtTitleZeroThereIsNoGiftAndTheWorkDoorIsGreyAndShut)
{
    const std::int32_t coins = player().money2();
    int changes = 0;
    tkit::utils::broadcast::GlobalBroadcast::addEventListener(
        Game::ROLE_INFO_CHANGE, [&changes](runtime::core::Event&) { ++changes; });
    auto agency = visit();
    EXPECT_EQ(player().money2(), coins);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(clips(*agency).empty());
    EXPECT_FALSE(player().spFlag[CompanyPanel::kGiftFlag].toBoolean());
    const auto& door = *agency->ui->btn_task;
    EXPECT_FALSE(door.enabled());
    // One filter, and it must be the grey matrix itself: another filter on the door would pass a
    // check of the count alone.
    ASSERT_EQ(door.filters().size(), 1U);
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::display::ColorMatrixFilter>(door.filters()[0])->matrix,
        tkit::utils::Filter::kGreyMatrix);
}

// The new record has no title, so the door is due to be grey at each of the four shows. Filters
// that piled up would make four.
TEST_F(Agency, TheWorkDoorIsGreyedOnceHoweverOftenItIsShown)
{
    auto agency = visit();
    for (int show = 0; show < 3; ++show) {
        leave(agency);
        common::center::PopCenter::POP(agency);
        host->advance(kPastFadeMs);
    }
    EXPECT_EQ(agency->ui->btn_task->filters().size(), 1U);
}

TEST_F(Agency, TheFirstTitleGivesOneQuickFillOfPremiumCoinsAndItsClipOnce)
{
    player().titleLevel = 1;
    const std::int32_t coins = player().money2();
    int changes = 0;
    tkit::utils::broadcast::GlobalBroadcast::addEventListener(
        Game::ROLE_INFO_CHANGE, [&changes, coins](runtime::core::Event&) {
            // The bar refreshes over the new amount.
            EXPECT_EQ(Game::currentMaster()->money2(), coins + kQuickFill);
            ++changes;
        });
    auto agency = visit();
    EXPECT_EQ(player().money2(), coins + kQuickFill);
    // The coins are given while the agency is being shown, with one broadcast for the status bar.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(player().spFlag[CompanyPanel::kGiftFlag].toBoolean());
    ASSERT_EQ(clips(*agency), std::vector<std::string>{"ui.GuideUI_work"});
    EXPECT_EQ(agency->ui->btn_task->filters().size(), 0U);
    EXPECT_TRUE(agency->ui->btn_task->enabled());

    // The title still calls for the gift at this second show; the flag set at the first one holds
    // it back.
    leave(agency);
    common::center::PopCenter::POP(agency);
    host->advance(kPastFadeMs);
    EXPECT_EQ(player().money2(), coins + kQuickFill);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clips(*agency).size(), 1U) << "the unfinished clip stays; no second one comes";
}

TEST_F(Agency, TheGiftsClipNamesTheAmountAndLeadsThroughItsHoleToTheWorkDoor)
{
    player().titleLevel = 1;
    auto agency = visit();
    int doorClicks = 0;
    agency->ui->btn_task->addEventListener(
        runtime::display::MouseEvent::CLICK, [&doorClicks](runtime::core::Event&) { ++doorClicks; });
    // The gift's clip was added last, so it is the topmost child.
    auto guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(agency->getChildAt(agency->numChildren() - 1));
    ASSERT_NE(guide, nullptr);
    // The text field is found by its name in the skin, so renaming it there breaks this test.
    auto amount = std::dynamic_pointer_cast<runtime::text::TextField>(guide->mv->getChildByName("text_gift"));
    ASSERT_NE(amount, nullptr);
    EXPECT_NE(amount->text().find(std::to_string(kQuickFill)), std::string::npos) << amount->text();

    // The first frame takes the click on the pinboard itself; the second lets it through its hole.
    click(*agency->ui->btn_task);
    EXPECT_EQ(doorClicks, 0);
    ASSERT_EQ(clips(*agency).size(), 1U);
    // The same point again: this click reaches the door through the hole and also ends the clip.
    click(*agency->ui->btn_task);
    EXPECT_EQ(doorClicks, 1);
    EXPECT_TRUE(clips(*agency).empty());
}

TEST_F(Agency, AtStepTwoWithTheGiftDueBothClipsComeTheGiftOnTop)
{
    player().guide = CompanyPanel::kGuideStep;
    player().titleLevel = 1;
    auto agency = visit();
    // The order is part of the test: the gift's clip lies above the step's.
    EXPECT_EQ(clips(*agency), (std::vector<std::string>{"ui.GuideUI_2", "ui.GuideUI_work"}));
    // The step moves on as soon as the agency is shown, while its clip is still waiting to be
    // clicked through.
    EXPECT_EQ(player().guide, CompanyPanel::kGuideAfterStep);
    // Both sit over the status bar, which the agency carries on top of its own skin.
    const auto bar = MainPanel::getIns()->ui->ui_info;
    ASSERT_EQ(bar->parent(), agency.get());
    // The two clips are the top children, at n - 2 and n - 1. With the skin, the bar and two clips
    // n is 4, so the bar must be below index 2.
    EXPECT_LT(agency->getChildIndex(*bar), agency->numChildren() - 2);
    EXPECT_GT(agency->getChildIndex(*bar), agency->getChildIndex(*agency->ui));
}

TEST_F(Agency, TheStepsClipShowsTheBookThenTheOtherDoorsThenLetsTheBookBeClicked)
{
    player().guide = CompanyPanel::kGuideStep;
    auto agency = visit();
    const auto& book = *agency->ui->btn_story;
    int bookClicks = 0;
    agency->ui->btn_story->addEventListener(
        runtime::display::MouseEvent::CLICK, [&bookClicks](runtime::core::Event&) { ++bookClicks; });
    // Three clicks on one point walk through the clip: two are taken by its frames, the third
    // reaches the book and ends it.
    click(book);
    click(book);
    EXPECT_EQ(bookClicks, 0) << "the first two frames take the clicks themselves";
    ASSERT_EQ(clips(*agency).size(), 1U);
    click(book);
    EXPECT_EQ(bookClicks, 1);
    EXPECT_TRUE(clips(*agency).empty());
}

TEST_F(Agency, TheGiftIsKeptInMemoryOnlySoAGameClosedBeforeASaveGetsItAgain)
{
    auto net = mirel::net::NetCenter::getIns();
    player().titleLevel = 1;
    const std::int32_t coins = player().money2();
    // Stores the record with the title but before the gift, the state that the later load must
    // bring back.
    net->save();
    auto agency = visit();
    ASSERT_EQ(player().money2(), coins + kQuickFill);
    agency->closeHandler();
    host->advance(kPastFadeMs);

    // The game is closed here, and started again from what was stored.
    bool loaded = false;
    net->load([&loaded] { loaded = true; });
    // The load does not call back at once; it needs a frame of the host.
    host->frames(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(player().money2(), coins);
    EXPECT_FALSE(player().spFlag[CompanyPanel::kGiftFlag].toBoolean());
    auto again = visit();
    // The close discarded the first panel. The test still holds it, so the new one cannot have its
    // address and the comparison means something.
    EXPECT_NE(again, agency);
    EXPECT_EQ(player().money2(), coins + kQuickFill);
    EXPECT_EQ(clips(*again), std::vector<std::string>{"ui.GuideUI_work"});
}

TEST_F(Agency, OpeningTheWorkDoorTakesOffEveryFilterNotOnlyTheGrey)
{
    auto agency = visit();
    auto& door = *agency->ui->btn_task;
    // Adds a second filter beside the grey, as a highlighted door would have.
    tkit::utils::Filter::lightBorder(door, MainPanel::kGlowColor, MainPanel::kGlowLength);
    ASSERT_EQ(door.filters().size(), 2U);
    leave(agency);
    player().titleLevel = 1;
    // The same panel is popped, so door still refers to the button on show. The title now opens
    // it, and that empties the whole filter list.
    common::center::PopCenter::POP(agency);
    host->advance(kPastFadeMs);
    EXPECT_TRUE(door.filters().empty());
    EXPECT_TRUE(door.enabled());
}

TEST_F(Agency, EachDoorShowsTheAgencyOutAliveAndOpensItsScreen)
{
    using mirel::panel::media::MediaPanel;
    using mirel::panel::story::StoryPanel;
    using mirel::panel::task::TaskPanel;
    player().titleLevel = 1;
    player().spFlag = runtime::core::Value::object();
    // Marks the gift as given: with the title set it would otherwise come now, and its clip would
    // take the clicks meant for the doors.
    player().spFlag[CompanyPanel::kGiftFlag] = runtime::core::Value(true);
    struct Door {
        const char* name;
        std::function<Ref<tkit::ui::controls::QoButton>(const CompanyPanel&)> button;
        // A function and not the panel itself, so that a screen is asked for only after its door
        // was clicked.
        std::function<Ref<tgu::TGUPopPanel>()> screen;
    };
    const Door doors[] = {
        {"story", [](const CompanyPanel& a) { return a.ui->btn_story; }, [] { return StoryPanel::getIns(); }},
        {"work", [](const CompanyPanel& a) { return a.ui->btn_task; }, [] { return TaskPanel::getIns(); }},
        {"media", [](const CompanyPanel& a) { return a.ui->btn_media; }, [] { return MediaPanel::getIns(); }},
    };
    const auto agency = visit();
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        click(*door.button(*agency));
        host->advance(kPastFadeMs);
        EXPECT_EQ(agency->parent(), nullptr);
        // The door only shows the agency out; the instance is kept, unlike after its close button.
        EXPECT_EQ(CompanyPanel::getIns(), agency);
        EXPECT_NE(door.screen()->parent(), nullptr);
        // The screen leaves, and the agency comes back as it was.
        door.screen()->showOutAndRemove();
        // The agency has to be back on the stage before the next door can be clicked.
        agency->popIn();
        host->advance(kPastFadeMs);
    }
}

TEST_F(Agency, TheStreetsDoorOpensItAndCloseDiscardsItBackToTheStreetWithTheBarAlive)
{
    const auto hub = MainPanel::getIns();
    common::center::PopCenter::POP(hub);
    // The buildings' intro, then the point where the pointer meets the agency's door.
    host->advance(3000);
    // The pointer moves there first and gets two frames, so that the street has taken note of it
    // before the click.
    host->pointerMove(479, 426);
    host->frames(2);
    host->click(479, 426);
    host->advance(kPastFadeMs);
    EXPECT_EQ(hub->parent(), nullptr);
    const auto agency = CompanyPanel::getIns();
    ASSERT_NE(agency->parent(), nullptr);
    const auto bar = hub->ui->ui_info;
    // There is one status bar, and it moves to the screen being shown: here to the agency, and
    // after the close back to the street.
    ASSERT_EQ(bar->parent(), agency.get());

    click(*agency->ui->btn_close);
    host->advance(kPastFadeMs);
    EXPECT_EQ(agency->parent(), nullptr);
    // agency still holds the discarded panel, so a different address proves that a new one was
    // made.
    EXPECT_NE(CompanyPanel::getIns(), agency);
    EXPECT_NE(hub->parent(), nullptr);
    EXPECT_EQ(bar->parent(), hub.get());
    // The bar's controls must outlive the agency that carried it, or the street would get back an
    // empty bar.
    EXPECT_NE(bar->btn_card, nullptr);
}

TEST_F(Agency, RoundsFromTheStreetThroughTheAgencyLeaveTheCountOfLiveObjectsFlat)
{
    // The work door grey, as at the start of a game: greyed at every show.
    const auto hub = MainPanel::getIns();
    common::center::PopCenter::POP(hub);
    host->advance(3000);
    // Keeps no reference to the agency: each round's close discards the panel, so the next round
    // has to fetch the new one.
    const auto round = [&] {
        host->pointerMove(479, 426);
        host->frames(2);
        host->click(479, 426);
        host->advance(kPastFadeMs);
        click(*CompanyPanel::getIns()->ui->btn_close);
        host->advance(kPastFadeMs);
    };
    // Two rounds to settle, then twenty that must leave the count of live objects where it was.
    expectRoundsLeaveNothing(round, 2, 20);
    EXPECT_NE(hub->parent(), nullptr);
}

} // namespace
} // namespace mirel_test
