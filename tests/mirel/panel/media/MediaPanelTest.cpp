// The fashion media screen over its own skin, the device portal and the headless host: the word's picture,
// the ranking tab in and out of the portal's mode, the login it waits for, the list and its slider, and
// answers that come after the screen has gone.

#include "../../net/RankFixture.h"
#include "../Rounds.h"
#include "../main/HubSkin.h"

#include "common/center/PopCenter.h"
#include "mirel/net/RankCenter.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/media/MediaPanel.h"
#include "mirel/panel/media/MediaRankItem.h"
#include "tkit/display/NetImg.h"
#include "tkit/utils/core/Singleton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::net::NetCenter;
using mirel::net::RankCenter;
using mirel::panel::media::MediaPanel;
using mirel::panel::media::MediaRankItem;
using portal::PortalEvent;
using runtime::core::Ref;
using runtime::core::Value;

// The list's slots in the skin.
constexpr int kSlots = 7;
// Long enough for every floating message to rise, fade and go.
constexpr std::int64_t kMessagesOverMs = 10000;

// Each test builds this fixture afresh. It fills the shared clip library, then offers helpers that
// open the screen, switch its tabs and read back two different things: the portal answers heard so
// far and what the ranking list holds or shows.
class MediaScreen : public RankFixture {
protected:
    MediaScreen()
        : RankFixture(portaltest::Skins::Game)
    {
        // The clip library is shared by the whole run while the constructor runs once per test, so
        // a static flag lets just the first test read the files. std::exchange returns the old
        // value and sets the flag in one step.
        static bool read = false;
        if (!std::exchange(read, true)) {
            const std::filesystem::path content = MIREL_CONTENT;
            auto& library = *runtime::clip::Library::shared();
            runtime::clip::ClipReader::readFile(library, content / "skins" / "controls.clip", content);
            readHubSkin();
            // The agency's skin holds the heroine's portrait, and is where close goes back to.
            readSkinWithoutGuides("company.clip");
            runtime::clip::ClipReader::readFile(library, content / "skins" / "media.clip", content);
        }
    }

    // Fetches the singleton screen, puts it up and lets its entrance finish. The returned
    // reference is a strong one, so a test that wants the screen destroyed has to let go of it
    // too.
    Ref<MediaPanel> open()
    {
        auto screen = MediaPanel::getIns();
        common::center::PopCenter::POP(screen);
        settle();
        return screen;
    }
    // Goes through the switch's value rather than a click, so the screen reacts within this call
    // and a test can look at the list before any frame has run.
    void selectTab(MediaPanel& screen, const char* value) { screen.ui->switch_media->selectByValue(Value(value)); }
    // Logged into the portal as the saving layer knows it.
    void haveAccount()
    {
        // Two places have to know the login: the portal itself, and NetCenter, whose account must
        // no longer be nothing. An empty object is enough for that.
        logIn("Lina");
        NetCenter::getIns()->account = Value::object();
    }
    // The ranking answers that reached the stage so far, by their operation ("3" a submit, "1" a page).
    std::vector<std::string> rankingAnswers()
    {
        std::vector<std::string> names;
        for (const auto& h : heard) {
            // Errors are kept beside successes, so a refused submit still appears as "3". Other
            // portal events are left out, and the order is that of arrival, which lets tests check
            // that the submit comes before the fetch.
            if (h.type == PortalEvent::RANK_LIST_SUCCESS || h.type == PortalEvent::RANK_LIST_ERROR) {
                names.push_back(h.data["apiName"].toString());
            }
        }
        return names;
    }
    // The names in the list's slots that show a row.
    static std::vector<std::string> shownNames(const MediaPanel& screen)
    {
        std::vector<std::string> names;
        for (const auto& slot : screen.ui->ui_rank->list_rank->itemArray()) {
            // The list keeps its slots even when it has fewer rows, and hides the spare ones.
            // Without this test the result would include texts of slots that show nothing.
            if (slot->visible()) {
                names.push_back(std::static_pointer_cast<MediaRankItem>(slot)->text_name->text());
            }
        }
        return names;
    }
    // Counts the data behind the list, not the slots: with 100 rows this gives 100 while
    // shownNames gives 7.
    static std::size_t rows(const MediaPanel& screen) { return screen.ui->ui_rank->list_rank->itemDataArray().size(); }
};

TEST_F(MediaScreen, OpensOnTheWordsPictureUnderTheStatusBar)
{
    start();
    auto screen = open();
    EXPECT_EQ(screen->ui->switch_media->value().toString(), MediaPanel::kWeek);
    EXPECT_TRUE(screen->ui->container_img->visible());
    EXPECT_FALSE(screen->ui->ui_rank->visible());
    const auto picture = std::dynamic_pointer_cast<tkit::display::NetImg>(screen->ui->container_img->img());
    // The cast gives null for any other kind of image, so the test must stop here before it reads
    // the source.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->src(), "data/fashions/清新.png")
        << "the only word of the sheet, drawn for a record that had none";
    const auto& bar = mirel::panel::main::MainPanel::getIns()->ui->ui_info;
    // The bar belongs to the main panel but is moved into whichever screen is up. Being the last
    // child means being drawn over the others, hence the index check that follows.
    ASSERT_EQ(bar->parent(), screen.get());
    EXPECT_EQ(screen->getChildIndex(*bar), screen->numChildren() - 1) << "above the screen's content";
    EXPECT_TRUE(rankingAnswers().empty());
}

TEST_F(MediaScreen, CloseGoesBackToTheAgencyWithTheStatusBar)
{
    start();
    auto screen = open();
    clickOn(*screen->ui->btn_close);
    settle();
    // The local reference still holds the object here, so this checks that the singleton has
    // dropped its entry, not that the memory is gone.
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<MediaPanel>()) << "destroyed when it has left";
    const auto agency = mirel::panel::company::CompanyPanel::getIns();
    // An instance alone proves nothing about what is on display; having a parent does.
    EXPECT_NE(agency->parent(), nullptr);
    EXPECT_EQ(mirel::panel::main::MainPanel::getIns()->ui->ui_info->parent(), agency.get());
}

TEST_F(MediaScreen, VisitsThroughTheRankingLeaveNothingBehind)
{
    start();
    haveAccount();
    // One whole visit. The local reference ends with the lambda, and the long advance at its end
    // lets floating messages go, so that neither is counted as something left behind.
    const auto round = [this] {
        auto screen = open();
        selectTab(*screen, MediaPanel::kRank);
        host->frames(3);
        EXPECT_EQ(rows(*screen), 1U);
        clickOn(*screen->ui->btn_close);
        settle();
        host->advance(kMessagesOverMs);
    };
    // The first visits leave what stays for the run: the agency, the saving layer, the ranking.
    expectRoundsLeaveNothing(round, 2, 10);
}

TEST_F(MediaScreen, OutsideThePortalsModeTheRankingTabShowsAnEmptyListAndSendsNothing)
{
    start("local");
    auto screen = open();
    selectTab(*screen, MediaPanel::kRank);
    // Nothing is expected to happen, so a full second passes first; a request or answer that came
    // late would otherwise be missed.
    host->advance(1000);
    EXPECT_FALSE(screen->ui->container_img->visible());
    EXPECT_TRUE(screen->ui->ui_rank->visible());
    EXPECT_EQ(rows(*screen), 0U);
    EXPECT_TRUE(rankingAnswers().empty());
    EXPECT_EQ(portal->loginPanel(), nullptr) << "no login asked for";
}

TEST_F(MediaScreen, WithoutAnAccountTheRankingWaitsForTheLoginAndThenShowsTheHeroine)
{
    start();
    auto screen = open();
    selectTab(*screen, MediaPanel::kRank);
    settle();
    ASSERT_NE(portal->loginPanel(), nullptr) << "the portal's login window is up";
    host->advance(1000);
    EXPECT_TRUE(rankingAnswers().empty()) << "nothing before the login";
    EXPECT_EQ(rows(*screen), 0U) << "a login not given leaves the box empty";

    const auto ui = portal->loginPanel()->ui;
    // The click gives the name field the focus; the typed text goes wherever the focus is.
    clickOn(*ui->text_name);
    host->type("Lina");
    clickOn(*ui->btn_add);
    host->frames(3);
    // The fetch is sent on the submit's answer, so the page that comes back already holds the
    // heroine's own score.
    EXPECT_THAT(rankingAnswers(), ::testing::ElementsAre("3", "1")) << "submitted, then fetched";
    EXPECT_THAT(shownNames(*screen), ::testing::ElementsAre("Lina"));
    const auto first = std::static_pointer_cast<MediaRankItem>(screen->ui->ui_rank->list_rank->itemArray()[0]);
    EXPECT_EQ(first->text_rank->text(), "1");
    EXPECT_EQ(first->text_ml->text(), std::to_string(kCharm));
}

TEST_F(MediaScreen, EverySwitchToTheRankingEmptiesTheListSubmitsAndFetchesAnew)
{
    start();
    haveAccount();
    // Drops whatever was heard while logging in, so the final list holds just what the two visits
    // cause.
    heard.clear();
    auto screen = open();
    // The second pass shows that rows from the first are not reused: each visit adds its own "3"
    // and "1".
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // On the first pass this tab is already selected. On the second it leaves the ranking, so
        // that selecting the ranking again is a real change.
        selectTab(*screen, MediaPanel::kWeek);
        selectTab(*screen, MediaPanel::kRank);
        // No frame has run since the switch, so the answers cannot have arrived yet and the zero
        // comes from the emptying itself.
        EXPECT_EQ(rows(*screen), 0U) << "emptied before the submit";
        host->frames(3);
        EXPECT_EQ(rows(*screen), 1U);
    }
    EXPECT_THAT(rankingAnswers(), ::testing::ElementsAre("3", "1", "3", "1"));
}

TEST_F(MediaScreen, AnErrorDuringTheSubmitLeavesTheListEmptyAndFetchesNothing)
{
    start();
    haveAccount();
    heard.clear();
    auto screen = open();
    // Armed before the tab is selected, because the submit goes out during the switch and has to
    // be the request that fails.
    portal->failNext(portal::device::Fault::RankingFailed);
    selectTab(*screen, MediaPanel::kRank);
    host->frames(3);
    // The lone "3" is the submit's error answer; a "1" after it would mean the fetch was sent
    // regardless.
    EXPECT_THAT(rankingAnswers(), ::testing::ElementsAre("3"));
    EXPECT_EQ(rows(*screen), 0U);
    EXPECT_EQ(openDialogs().size(), 1U);
}

TEST_F(MediaScreen, TheSliderScrollsALongRankingRowByRowToItsLastRow)
{
    // Rows of the test's own, with no portal asked.
    start("local");
    auto screen = open();
    selectTab(*screen, MediaPanel::kRank);
    const auto& box = *screen->ui->ui_rank;
    auto& slider = *box.slider_rank;
    struct Case {
        int rows;
        // Where the slider goes, as a share of its travel, and the first place then shown.
        double at;
        int firstShown;
    };
    // With seven slots the list can move by rows - 7 steps, and the first place is 1 plus the
    // rounded share of them. For 12 rows there are 5 steps: a fifth gives place 2, the whole
    // travel place 6, showing 6 to 12. For 100 rows there are 93: half is 46.5, which rounds to 47
    // and gives place 48.
    const Case cases[] = {{12, 0, 1}, {12, 1.0 / 5, 2}, {12, 1, 6}, {100, 0.5, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at " << c.at);
        screen->ui->ui_rank->showRows(rankRows(c.rows));
        EXPECT_TRUE(slider.btn_slider->visible());
        slider.setValueScale(c.at);
        const auto names = shownNames(*screen);
        // Must stop the test on failure, as front() and back() below are undefined on an empty
        // vector.
        ASSERT_EQ(names.size(), static_cast<std::size_t>(kSlots));
        EXPECT_EQ(names.front(), "Heroine " + std::to_string(c.firstShown));
        EXPECT_EQ(names.back(), "Heroine " + std::to_string(c.firstShown + kSlots - 1));
        // The same top slot holds places 1, 2, 6 and 48 in turn, so its frame has to be set again
        // whenever the row in it changes.
        const auto top = std::static_pointer_cast<MediaRankItem>(box.list_rank->itemArray().front());
        EXPECT_EQ(top->mc_place->currentFrame(),
            c.firstShown <= MediaRankItem::kPodium ? MediaRankItem::kPodiumFrame : MediaRankItem::kPlaceFrame)
            << "the podium's disc goes with the place, not the slot";
    }
    // Dragged by the pointer down the whole track, the thumb brings the hundredth row into view.
    screen->ui->ui_rank->showRows(rankRows(RankCenter::kPageSize));
    // The thumb goes back to the top first, so the bounds measured next are where the drag begins.
    // They are taken in the stage's coordinates, which the pointer uses as well.
    slider.setValueScale(0);
    const auto knob = slider.btn_slider->getBounds(stage.get());
    const double x = knob.x + knob.width / 2;
    host->pointerDown(x, knob.y + knob.height / 2);
    host->frames(1);
    host->pointerMove(x, knob.y + 600);
    host->frames(1);
    host->pointerUp(x, knob.y + 600);
    EXPECT_EQ(shownNames(*screen).back(), "Heroine 100");

    // Exactly as many rows as slots is the edge where there is nothing left to scroll. The list
    // was just dragged to its end, so seeing the first heroine also shows that new rows do not
    // keep the old position.
    screen->ui->ui_rank->showRows(rankRows(kSlots));
    EXPECT_FALSE(slider.btn_slider->visible()) << "all rows fit";
    EXPECT_EQ(shownNames(*screen).front(), "Heroine 1");
}

TEST_F(MediaScreen, ALoginAnsweredAfterTheScreenHasGoneIsDropped)
{
    start();
    auto screen = open();
    selectTab(*screen, MediaPanel::kRank);
    settle();
    ASSERT_NE(portal->loginPanel(), nullptr);
    screen->showOut();
    settle();
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<MediaPanel>()) << "destroyed when it has left";
    // Lets go of the test's own reference, so the login answer below meets no screen kept alive by
    // the test.
    screen = nullptr;

    const auto ui = portal->loginPanel()->ui;
    clickOn(*ui->text_name);
    host->type("Lina");
    clickOn(*ui->btn_add);
    host->frames(3);
    EXPECT_TRUE(rankingAnswers().empty()) << "nothing submitted for a screen that is gone";
    EXPECT_FALSE(NetCenter::getIns()->account.isNothing()) << "the login itself stands";
}

// The device portal, whose ranking requests are only counted: the test answers them when it chooses.
class HeldRanking : public portal::PortalService {
public:
    explicit HeldRanking(Ref<portal::PortalService> portal)
        : portal_(std::move(portal))
    {
    }
    void askServerTime() override { portal_->askServerTime(); }
    void showLogin() override { portal_->showLogin(); }
    void showSaveSlots(const std::string& title, const std::string& fresh) override
    {
        portal_->showSaveSlots(title, fresh);
    }
    void saveToSlot(const std::string& title, const std::string& record, bool askFirst, int index) override
    {
        portal_->saveToSlot(title, record, askFirst, index);
    }
    void clearSlot(int index) override { portal_->clearSlot(index); }
    // Counts without passing the call on, so no ranking event follows until the test sends one
    // through answerRanking. Everything but the two ranking calls still reaches the real portal.
    void submitScores(int /*slot*/, const Value& /*entries*/) override { ++submits; }
    void fetchRanking(const std::string& /*rankId*/, int /*pageSize*/, int /*page*/) override { ++fetches; }
    Ref<portal::ToolsService> tools() override { return portal_->tools(); }

    int submits = 0;
    int fetches = 0;

private:
    Ref<portal::PortalService> portal_;
};

TEST_F(MediaScreen, RankingAnswersAfterTheScreenHasGoneAreDropped)
{
    start();
    haveAccount();
    const auto held = runtime::core::make<HeldRanking>(portal);
    // Put in place after the login, which the real portal handled, and before the screen opens, so
    // that every ranking request of the screen lands in the counters.
    mirel::MIRELProject::serviceHold = held;
    // A weak pointer sees the screen's end without delaying it; the block below confines the
    // strong reference for the same reason.
    std::weak_ptr<MediaPanel> gone;
    {
        auto screen = open();
        gone = screen;
        selectTab(*screen, MediaPanel::kRank);
        // Plays the portal's answer to the submit, which makes the screen send its fetch at once.
        // Without that pending fetch the later page answer would test nothing, so the count is
        // asserted.
        answerRanking(PortalEvent::RANK_LIST_SUCCESS, "3");
        ASSERT_EQ(held->fetches, 1) << "the fetch is waiting as the screen leaves";
        screen->showOut();
    }
    settle();
    ASSERT_TRUE(gone.expired()) << "destroyed when it has left";

    // The page answer the screen was waiting for, with three rows and no list left to take them.
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "1", rankRows(3));
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "3");
    EXPECT_EQ(held->fetches, 1) << "a later submit answer fetches nothing for a screen that is gone";
    EXPECT_EQ(held->submits, 1);
}

} // namespace
} // namespace mirel_test
