// The card album and the card view over the game's own skin on the headless host, opened from the
// street's status bar: the order and the pages of the album, the slider over them, a card's view, making
// it the poster (again too), and what closing each leaves behind.

#include "../../FloatingMessages.h"
#include "../StreetScreenFixture.h"

#include "common/center/PopCenter.h"
#include "mirel/Game.h"
#include "mirel/panel/card/CardListItem.h"
#include "mirel/panel/card/CardListPanel.h"
#include "mirel/panel/card/CardViewPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/display/NetImg.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"
#include "tkit/utils/core/Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::card::CardListItem;
using mirel::panel::card::CardListPanel;
using mirel::panel::card::CardViewPanel;
using mirel::panel::main::MainPanel;
using runtime::core::make;
using runtime::core::Ref;
using Ids = std::vector<std::int32_t>;

// Has to outlast a panel's fade: the clicks and parent checks after an advance of this length need
// the panel fully in or fully gone.
constexpr std::int64_t kPastFadeMs = 350;
// Sleeves on a page of the album.
constexpr int kPageSize = 8;
// Compared whole with the second message that rises after the poster is set, so the test follows
// any change of the game's wording.
constexpr const char* kSaved = "游戏自动保存成功!";

// Each test starts in the street with a fresh record and no cards, gives the player some with
// own(), and then works through real clicks: openAlbum() from the status bar, openCard() from a
// sleeve of the page shown. The album is a singleton that steps aside for a card's view and comes
// back after it, while the view has to be searched for on the stage. A helper that clicks needs
// its target on the stage, so each one advances past the fade before it returns.
class Cards : public StreetScreenFixture {
protected:
    // The order matters: the stage, skins and storage first, then the sheet text, build() over it,
    // the record, and last the street, whose status bar openAlbum() clicks.
    void SetUp() override
    {
        startScreens({"card.clip"});
        // Twenty cards, of two bonus kinds and a style; a test gives the player the ones it needs.
        std::string rows;
        for (int id = 1; id <= 20; ++id) {
            // The test for five comes first, so 10 and 20 are style cards although they are even.
            // Card 4 gives money, 5 the style, 7 exp.
            const char* kind = id % 5 == 0 ? "优雅" : (id % 2 == 0 ? "money" : "exp");
            // One JSON object per card, with a comma before each but the first. The name and the
            // story carry the id, so a view showing the wrong card is noticed.
            rows += std::string(rows.empty() ? "" : ",") + R"({"id": )" + std::to_string(id) + R"(, "name": "卡)" +
                std::to_string(id) + R"(", "des": "第)" + std::to_string(id) +
                R"(张卡的故事", "tasks": [], "addType": ")" + kind + R"(", "addValue": 0.2, "clothes": [1]})";
        }
        // Set before build(), like every change a test makes to the sheets.
        sheets["cards"] = R"({"cards": [)" + rows + "]}";
        build();
        Game::getIns()->master = newRecord();
        common::center::PopCenter::POP(MainPanel::getIns());
        host->advance(kPastFadeMs);
    }
    static mirel::element::MasterVo& player() { return *Game::currentMaster(); }
    // Cards are put in the order given, which lets a test hand them over unsorted. Ids should stay
    // within 1 to 20, the rows of the sheet made in SetUp.
    static void own(const Ids& ids)
    {
        for (const std::int32_t id : ids) {
            player().putCard(make<mirel::element::CardVo>(id));
        }
    }

    // The status bar's card button, as the player opens the album from the street.
    Ref<CardListPanel> openAlbum()
    {
        click(*MainPanel::getIns()->ui->ui_info->btn_card);
        host->advance(kPastFadeMs);
        return CardListPanel::getIns();
    }
    // The cards of the sleeves shown, in slot order.
    static Ids shown(const CardListPanel& album)
    {
        Ids ids;
        // The last page can have sleeves without a card. With 20 cards, page 3 holds 17 to 20 and
        // its other four slots must not be counted, hence the checks for visibility and for a
        // card.
        for (const auto& slot : album.ui->list_card->itemArray()) {
            const auto row = std::dynamic_pointer_cast<CardListItem>(slot);
            if (row && row->visible() && row->card()) {
                ids.push_back(row->card()->id);
            }
        }
        return ids;
    }
    // Finds a card on the current page only; null means that it is on another page or not in the
    // album, so turn the page first.
    static Ref<CardListItem> sleeve(const CardListPanel& album, std::int32_t id)
    {
        for (const auto& slot : album.ui->list_card->itemArray()) {
            const auto row = std::dynamic_pointer_cast<CardListItem>(slot);
            if (row && row->visible() && row->card() && row->card()->id == id) {
                return row;
            }
        }
        return nullptr;
    }
    // Opens a card's view from its sleeve on the page shown.
    Ref<CardViewPanel> openCard(const CardListPanel& album, std::int32_t id)
    {
        const auto row = sleeve(album, id);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded here and null goes back. Callers assert on the result before they use it.
        EXPECT_TRUE(row) << "card " << id << " is on the page shown";
        if (!row) {
            return nullptr;
        }
        click(*row);
        host->advance(kPastFadeMs);
        // Looked up on the stage after the fade, so a click that opened nothing gives null too.
        return view();
    }
    // The card view on the panel layer, if any.
    Ref<CardViewPanel> view() const { return findView(*stage); }
    // Searches depth first, testing a child before going into it, and stops at the first view
    // found. Null after the whole tree means that no view is on the stage, which is how the tests
    // see that it closed.
    static Ref<CardViewPanel> findView(const runtime::display::DisplayObjectContainer& parent)
    {
        for (const auto& child : parent.children()) {
            if (auto found = std::dynamic_pointer_cast<CardViewPanel>(child)) {
                return found;
            }
            if (auto inner = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(child)) {
                if (auto found = findView(*inner)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // The address of the picture a box shows, or of the one it waits for.
    static std::string picture(const tkit::ui::containers::QoImgContainer& box)
    {
        // The cast gives null for an empty box as well as for another kind of picture, and then
        // the address the box was given is used.
        if (const auto shown = std::dynamic_pointer_cast<tkit::display::NetImg>(box.img())) {
            return shown->src();
        }
        return box.imgSrc().toString();
    }
    // Counts instead of answering yes or no, so a button greyed twice gives 2 and fails a
    // comparison with 1. Any colour matrix filter counts, whatever its matrix.
    static int greyFilters(const runtime::display::DisplayObject& object)
    {
        int count = 0;
        for (const auto& filter : object.filters()) {
            count += std::dynamic_pointer_cast<runtime::display::ColorMatrixFilter>(filter) != nullptr;
        }
        return count;
    }
};

// The ids are given out of order and include 10 on purpose: sorted as texts they would come out as
// 1, 10, 2.
TEST_F(Cards, TheCardButtonOpensTheAlbumOverTheStreetInTheOrderOfTheIds)
{
    own({2, 10, 1});
    const auto album = openAlbum();
    ASSERT_TRUE(album->parent()) << "the album is shown";
    EXPECT_TRUE(MainPanel::getIns()->parent()) << "the street stays underneath";
    EXPECT_EQ(album->openPanel, MainPanel::getIns());
    EXPECT_EQ(shown(*album), (Ids{1, 2, 10})) << "ids as numbers, not as texts";
    ASSERT_TRUE(sleeve(*album, 1));
    EXPECT_EQ(picture(*sleeve(*album, 1)->container_img), "data/card/1.png");
}

// The cases sit on both sides of the limit: 8 cards fill one page and need no slider, 9 make a
// second page.
TEST_F(Cards, TheSliderShowsOnlyWhenTheAlbumHasMoreThanOnePage)
{
    struct Case {
        int cards;
        bool slider;
    };
    for (const Case& c : {Case{0, false}, Case{kPageSize, false}, Case{kPageSize + 1, true}, Case{20, true}}) {
        SCOPED_TRACE(c.cards);
        // The record lives on from case to case, so the cards of the case before are cleared
        // first.
        player().cards = runtime::core::Value::object();
        for (int id = 1; id <= c.cards; ++id) {
            own({id});
        }
        const auto album = openAlbum();
        EXPECT_EQ(static_cast<int>(shown(*album).size()), std::min(c.cards, kPageSize));
        EXPECT_EQ(album->ui->slider_card->visible(), c.slider);
        if (c.slider) {
            // The slider counts in pages from 1: 9 cards give a maximum of 2, and 20 cards give 3.
            EXPECT_EQ(album->ui->slider_card->max, album->ui->list_card->totalPages());
            EXPECT_EQ(album->ui->slider_card->min, 1);
            EXPECT_TRUE(album->ui->slider_card->intMode);
            const auto& slider = *album->ui->slider_card;
            // With three pages the thumb is a third of the track; half a pixel is allowed for
            // rounding.
            EXPECT_NEAR(slider.btn_slider->width(), slider.img_rect->width() / slider.max, 0.5)
                << "the thumb is one page's share of the track";
        }
        // Closed in every case, so that the next one opens a new album over its own cards and the
        // status bar is free to be clicked.
        click(*album->ui->btn_close);
        host->advance(kPastFadeMs);
    }
}

TEST_F(Cards, TheSliderTurnsThePagesAndStillPointsAtThePageAfterACardsView)
{
    for (int id = 1; id <= 20; ++id) {
        own({id});
    }
    auto album = openAlbum();
    auto& slider = *album->ui->slider_card;
    // The scale runs from 0 to 1 over pages 1 to 3: 1 gives page 3, and 0.5 gives 1 + 0.5 * 2 =
    // page 2, which holds cards 9 to 16 and so card 12.
    slider.setValueScale(1);
    EXPECT_EQ(album->ui->list_card->curPage(), 3);
    EXPECT_EQ(shown(*album), (Ids{17, 18, 19, 20}));
    slider.setValueScale(0.5);
    ASSERT_EQ(album->ui->list_card->curPage(), 2);

    const auto card = openCard(*album, 12);
    ASSERT_TRUE(card);
    EXPECT_FALSE(album->parent()) << "the album stepped aside";
    // The page survives the visit to the view because the instance is kept while it is off the
    // stage.
    EXPECT_TRUE(tkit::utils::core::Singleton::hasIns<CardListPanel>()) << "but is kept";
    click(*card->ui->btn_close);
    host->advance(kPastFadeMs);
    EXPECT_FALSE(view()) << "the view is gone";
    ASSERT_EQ(CardListPanel::getIns(), album) << "the same album came back";
    EXPECT_TRUE(album->parent());
    EXPECT_EQ(album->ui->list_card->curPage(), 2);
    EXPECT_EQ(slider.value(), 2) << "the slider shows the page the album is on";

    click(*album->ui->btn_close);
    host->advance(kPastFadeMs);
    EXPECT_FALSE(album->parent());
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<CardListPanel>()) << "closing forgets the album";
    EXPECT_TRUE(MainPanel::getIns()->parent()) << "the street was never left";
    // From here album is another panel. The reference slider belongs to the old one, so the new
    // slider is reached through album again.
    album = openAlbum();
    EXPECT_EQ(album->ui->list_card->curPage(), 1) << "a new visit begins on page 1";
    EXPECT_EQ(album->ui->slider_card->value(), 1);
}

TEST_F(Cards, ACardsViewShowsItsPictureNameBonusAndStory)
{
    own({4, 5});
    const auto album = openAlbum();
    // Both cards have an addValue of 0.2, but the text depends on the kind: 20% for the coins of
    // card 4, 500% for the style of card 5.
    for (const auto& [id, bonus] :
        std::vector<std::pair<int, std::string>>{{4, "获得金币 增加 20%"}, {5, "获得风格 优雅 的任务概率增加 500%"}}) {
        SCOPED_TRACE(id);
        const auto card = openCard(*album, id);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->card->id, id);
        EXPECT_EQ(card->ui->text_name->text(), "卡" + std::to_string(id));
        EXPECT_EQ(card->ui->text_buff->text(), bonus);
        EXPECT_EQ(card->ui->text_info->text(), "第" + std::to_string(id) + "张卡的故事");
        EXPECT_EQ(picture(*card->ui->container_img), "data/card/" + std::to_string(id) + ".png");
        EXPECT_EQ(greyFilters(*card->ui->btn_set), 0) << "no poster yet";
        // Brings the album back, which the next card's sleeve has to be clicked in.
        click(*card->ui->btn_close);
        host->advance(kPastFadeMs);
    }
}

// The second round sets the same card again. It must give the same messages, save and broadcast as
// the first, though the button is grey by then.
TEST_F(Cards, SettingThePosterTellsTheStatusBarSavesAndComesBackEvenWhenItIsThePosterAlready)
{
    int roleChanges = 0;
    // The listener is given as an object and its method, so it derives from Object. The test holds
    // it in heard while it counts.
    struct Heard : runtime::core::Object {
        int* count;
        void heard() { ++*count; }
    };
    auto heard = make<Heard>();
    heard->count = &roleChanges;
    tkit::utils::broadcast::GlobalBroadcast::addEventListener(Game::ROLE_INFO_CHANGE, {heard.get(), &Heard::heard});
    own({3, 7});
    const auto album = openAlbum();

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Clears the stored record, so that what is found below was saved by this round's click
        // and not by the round before.
        tkit::utils::Saver::removeAuto("master");
        const auto card = openCard(*album, 7);
        ASSERT_TRUE(card);
        EXPECT_EQ(greyFilters(*card->ui->btn_set), round == 1 ? 0 : 1) << "grey while it is the poster";
        click(*card->ui->btn_set);
        // Compares the whole list: these two messages, in this order and no others.
        EXPECT_EQ(risenMessages(*host, *stage), (std::vector<std::string>{CardViewPanel::kPosterChanged, kSaved}));
        ASSERT_TRUE(player().curCard);
        EXPECT_EQ(player().curCard->id, 7);
        // One broadcast for each click, the repeated one included.
        EXPECT_EQ(roleChanges, round);
        const auto stored = tkit::utils::Saver::getAuto("master");
        ASSERT_FALSE(stored.isNothing()) << "saved";
        EXPECT_EQ(stored["curCard"]["id"].toInt(), 7);
        EXPECT_FALSE(view()) << "the view closed";
        EXPECT_TRUE(album->parent()) << "and the album is back";
    }
    // The status bar uses another picture of the card than the album and the view do: 7_1.png
    // here, 7.png there.
    EXPECT_EQ(picture(*MainPanel::getIns()->ui->ui_info->container_img), "data/card/7_1.png")
        << "the status bar shows the new poster";
}

TEST_F(Cards, RoundsThroughTheAlbumAndItsViewsLeaveNothingBehind)
{
    for (int id = 1; id <= 12; ++id) {
        own({id});
    }
    // Each way out of a view walked twice first: the poster's picture, the save and the messages make what
    // they keep for later on their first runs.
    constexpr int kSettled = 4;
    // Odd rounds leave the view by its close button and even ones by setting the poster, so four
    // rounds cover each way twice. The count taken then must still hold after sixteen more.
    std::size_t settled = 0;
    for (int round = 1; round <= 20; ++round) {
        auto album = openAlbum();
        // Twelve cards make two pages, so the end of the slider is page 2, where card 10 is.
        album->ui->slider_card->setValueScale(1);
        auto card = openCard(*album, 10);
        ASSERT_TRUE(card);
        click(*(round % 2 == 0 ? card->ui->btn_set : card->ui->btn_close));
        host->advance(kPastFadeMs);
        // The test's own references would keep the view and the album alive and spoil the count,
        // so both are dropped within the round.
        card = nullptr;
        click(*album->ui->btn_close);
        album = nullptr;
        // Waits for the messages and not just for the fade: one still rising would be counted as a
        // live object.
        host->advance(kMessagesOverMs);
        if (round == kSettled) {
            settled = runtime::core::Object::live();
        }
    }
    EXPECT_EQ(runtime::core::Object::live(), settled);
}

} // namespace
} // namespace mirel_test
