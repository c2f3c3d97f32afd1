// The clothes shop over the game's own skin on the headless host: the offer of each sub-menu, its sorts,
// buying (the dialog, the coins to the last one, the greyed rows), a garment that came while the shop was
// shut, the pages kept through a purchase, the box and the entries, and what a visit leaves for the next.

#include "../../FloatingMessages.h"
#include "../StreetScreenFixture.h"

#include "common/center/PopCenter.h"
#include "common/driver/ClockDriver.h"
#include "common/view/alert/YesNoPanel.h"
#include "common/view/alert/YesNoPanelUI.h"
#include "mirel/Game.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/mall/MallListItem.h"
#include "mirel/panel/mall/MallMenuItem.h"
#include "mirel/panel/mall/MallPanel.h"
#include "mirel/panel/mall/MallStock.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::main::MainPanel;
using mirel::panel::mall::MallListItem;
using mirel::panel::mall::MallPanel;
using mirel::panel::mall::MallStock;
using runtime::core::make;
using runtime::core::Ref;
using Ids = std::vector<std::int32_t>;

// Handed to host->advance once a panel is shown or shut, so that the checks see it at rest and not
// halfway through its fade.
constexpr std::int64_t kPastFadeMs = 350;
// For the shop's box, whose x is compared with its open or shut place: the slide has to be over by
// then.
constexpr std::int64_t kPastSlideMs = 600;

// A garment row of the sheet: every garment lies on its sub-menu's layer, and every layer's thumbnail
// is cut from one rectangle.
std::string garment(int id, int rq, int money, int layer)
{
    // garment(11, 120, 100, 70) gives id 11, name 衣11, popularity 120, price 100 and one part,
    // data/clothes/11.png on layer 70. Popularity comes before the price, and swapping the two
    // still compiles.
    return R"({"id": )" + std::to_string(id) + R"(, "name": "衣)" + std::to_string(id) + R"(", "rq": )" +
        std::to_string(rq) + R"(, "money": )" + std::to_string(money) + R"(, "parts": [{"img": "data/clothes/)" +
        std::to_string(id) + R"(.png", "layer": )" + std::to_string(layer) + "}]}";
}

// The helpers act through clicks and read back what the lists show. The expected orders, pages and
// coins come from the small sheets of SetUp, so a changed price, popularity or layer there shifts
// the results of several tests.
class Mall : public StreetScreenFixture {
protected:
    // The sheet texts are finished before build(), and the record is made after it, so that the
    // new player starts from these sheets and owns 31.
    void SetUp() override
    {
        startScreens({"mall.clip"});
        // Tops: 11 to 14, the last above the cap of a new title (200). Skirts: eight, two pages, their
        // prices in another order than the sheet's. Shoes: one owned from the start, one above the cap.
        // The guests' corner has a dress. Beauty has no sub-menus at all.
        std::string rows = garment(1, 0, 0, 20) + "," + garment(2, 0, 0, 30);
        // A sub-menu finds its garments by layer: 70 is 上衣, 60 is 裙子, 50 is 鞋子 and 80 is 精选.
        // Garments 1 and 2 lie on 20 and 30, which no sub-menu lists, so they reach no shelf.
        for (const auto& row :
            {garment(11, 120, 100, 70), garment(12, 150, 50, 70), garment(13, 90, 900, 70), garment(14, 300, 10, 70),
                garment(21, 100, 40, 60), garment(22, 100, 70, 60), garment(23, 100, 60, 60), garment(24, 100, 50, 60),
                garment(25, 100, 80, 60), garment(26, 100, 30, 60), garment(27, 100, 20, 60), garment(28, 100, 10, 60),
                garment(31, 100, 100, 50), garment(32, 250, 100, 50), garment(41, 100, 100, 80)}) {
            // The starters are already in rows, so a leading comma is right for the first garment
            // too.
            rows += "," + row;
        }
        sheets["clothes"] = R"({"clothes": [)" + rows + "]}";
        std::string parts;
        // These are the layers of the garments above, the starters' included, so each garment's
        // part has its entry.
        for (const int layer : {20, 30, 50, 60, 70, 80}) {
            parts += std::string(parts.empty() ? "" : ",") + R"({"layer": )" + std::to_string(layer) +
                R"(, "area": "area_top"})";
        }
        sheets["setting"] = R"({"part": [)" + parts + "]}";
        sheets["levels"] = R"({"datas": [{"exp": 100}, {"exp": 110}]})";
        // A reference, so the two edits below change the fixture's own sheet and not a copy.
        std::string& settings = sheets["setting2"];
        const std::string starters = R"("default_clothes": [1, 2])";
        // Were the starters' text not found, find would give npos and replace would throw
        // std::out_of_range, so a changed default list stops the test here instead of leaving 31
        // unowned.
        settings.replace(settings.find(starters), starters.size(), R"("default_clothes": [1, 2, 31])");
        // It goes in before the sheet's last brace, hence the leading comma. Each shop list is an
        // array of objects with one sub-menu name and its layers; the array's order is the
        // column's, so 上衣 comes first.
        settings.insert(settings.rfind('}'), R"(, "show_body": 1, "shop_vip": [{"精选": [80]}],
            "shop_fz": [{"上衣": [70]}, {"裙子": [60]}], "shop_mrmf": [], "shop_xbsp": [{"鞋子": [50]}])");
        build();
        Game::getIns()->master = newRecord();
        setClock(5000);
    }
    // The street first, as the game comes to the shop, then through its door.
    Ref<MallPanel> visit()
    {
        auto hub = MainPanel::getIns();
        // After an earlier visit the closed shop has brought the street back already, so it is
        // shown here only when it is not on display.
        if (!hub->parent()) {
            common::center::PopCenter::POP(hub);
            host->advance(kPastFadeMs);
        }
        hub->mallHandler();
        host->advance(kPastFadeMs);
        return MallPanel::getIns();
    }
    // Clicks a category's corner and lets the box slide in.
    void open(const Ref<tgu::ui::controller::QoLightButton>& entry)
    {
        click(*entry);
        host->advance(kPastSlideMs);
    }

    // The reference points into the shop's display, so the caller keeps its Ref to the shop while
    // using it.
    static const mirel::panel::mall::MallShopUI& box(const Ref<MallPanel>& shop) { return *shop->ui->ui_shop; }
    // The garment ids of the shelf, every page.
    static Ids shelf(const Ref<MallPanel>& shop)
    {
        // Read from the list's data and not from its rows, which hold the current page alone. The
        // order is the one the last sort or sub-menu left.
        Ids ids;
        for (const auto& id : box(shop).list_mall->itemDataArray().asArray()) {
            ids.push_back(id.toInt());
        }
        return ids;
    }
    // The sub-menu names in the column.
    static std::vector<std::string> menus(const Ref<MallPanel>& shop)
    {
        std::vector<std::string> names;
        for (const auto& row : box(shop).list_leftMenu->itemArray()) {
            // A hidden row can still be in the array, and its old name must not count as a
            // sub-menu.
            if (row->visible()) {
                names.push_back(std::static_pointer_cast<mirel::panel::mall::MallMenuItem>(row)->text_text->text());
            }
        }
        return names;
    }
    static std::string page(const Ref<MallPanel>& shop) { return box(shop).stepper_list->text_page->text(); }
    // The shown row of a garment; none when it is not on the page.
    static Ref<MallListItem> row(const Ref<MallPanel>& shop, std::int32_t id)
    {
        for (const auto& item : box(shop).list_mall->itemArray()) {
            auto garmentRow = std::static_pointer_cast<MallListItem>(item);
            // A hidden row may still hold a garment, so visibility is tested as well as the id.
            // Tests that use the result unchecked rely on the garment being on the current page.
            if (garmentRow->visible() && garmentRow->cloth() && garmentRow->cloth()->id == id) {
                return garmentRow;
            }
        }
        return nullptr;
    }
    void chooseMenu(const Ref<MallPanel>& shop, int index)
    {
        // Counted from 0 down the column: in the fz corner 0 is 上衣 and 1 is 裙子.
        click(*box(shop).list_leftMenu->itemArray().at(index)->btn_select);
    }
    static int greyFilters(const runtime::display::DisplayObject& button)
    {
        // A count and not a yes or no, so that a button greyed twice over would show as 2.
        int count = 0;
        for (const auto& filter : button.filters()) {
            count += std::dynamic_pointer_cast<runtime::display::ColorMatrixFilter>(filter) != nullptr ? 1 : 0;
        }
        return count;
    }
    static Ref<common::view::alert::YesNoPanel> dialog()
    {
        const auto& panels = common::center::PopCenter::getInstance()->panels();
        // Only the top panel is looked at. With the shop or the street on top the cast gives null,
        // which is how the tests see that no question was asked.
        return panels.empty() ? nullptr : std::dynamic_pointer_cast<common::view::alert::YesNoPanel>(panels.back());
    }
    // Buys a garment through its row and the dialog, and gives the messages that rose.
    std::vector<std::string> buy(const Ref<MallPanel>& shop, std::int32_t id)
    {
        const auto garmentRow = row(shop, id);
        EXPECT_TRUE(garmentRow) << id << " is not on the page";
        // ASSERT_TRUE needs a function returning void, so the missing row is reported by
        // EXPECT_TRUE and the early return keeps the null from being used.
        if (!garmentRow) {
            return {};
        }
        click(*garmentRow->btn_buy);
        host->advance(kPastFadeMs);
        // A refused purchase opens no dialog; the messages returned are then those of the refusal.
        if (auto asked = dialog()) {
            click(*asked->ui->btn_yes);
        }
        return risenMessages(*host, *stage);
    }

    mirel::element::MasterVo& player() { return *Game::currentMaster(); }
};

TEST_F(Mall, AChosenCornerHidesTheEntriesSlidesTheBoxInAndOffersItsFirstSubMenu)
{
    auto shop = visit();
    const auto& ui = *shop->ui;
    EXPECT_EQ(common::center::PopCenter::getInstance()->panels().back(), shop);
    EXPECT_FALSE(MainPanel::getIns()->parent()) << "the street was shown out";
    EXPECT_FALSE(ui.btn_vip->visible()) << "the guests' corner is never shown";
    EXPECT_FALSE(box(shop).switch_top->buttons[0]->visible()) << "nor its tab";
    EXPECT_DOUBLE_EQ(ui.ui_shop->x(), MallPanel::kShopShutX);

    open(ui.btn_fz);
    for (const auto& entry : {ui.btn_fz, ui.btn_mrmf, ui.btn_xbsp, ui.btn_vip}) {
        EXPECT_FALSE(entry->visible());
    }
    EXPECT_DOUBLE_EQ(ui.ui_shop->x(), MallPanel::kShopOpenX);
    EXPECT_EQ(box(shop).switch_top->value().toString(), "fz");
    EXPECT_EQ(menus(shop), (std::vector<std::string>{"上衣", "裙子"}));
    // Not 14, above the title's cap; in the sheet's order.
    EXPECT_EQ(shelf(shop), (Ids{11, 12, 13}));
    EXPECT_EQ(page(shop), "1/1");
    EXPECT_FALSE(box(shop).mc_empty->visible());

    chooseMenu(shop, 1);
    // Eight garments at six to a page make two pages.
    EXPECT_EQ(shelf(shop), (Ids{21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(page(shop), "1/2");
    // The Ref from row() is gone after this statement; the list's own hold on the row keeps the
    // reference good.
    const auto& shown = *row(shop, 21);
    EXPECT_EQ(shown.text_name->text(), "衣21");
    EXPECT_EQ(shown.text_money->text(), "40");
    EXPECT_EQ(shown.mc_rq->currentFrame(), 1);
}

TEST_F(Mall, ACategoryWithoutSubMenusOrASubMenuAllOwnedShowsAnEmptyShelfOnPageOneOfOne)
{
    const struct {
        const char* tab;
        std::vector<std::string> menus;
    } cases[] = {{"mrmf", {}}, {"xbsp", {"鞋子"}}};
    auto shop = visit();
    // The fz corner comes first, so the shelf holds 11, 12 and 13 before each case has to empty
    // it.
    open(shop->ui->btn_fz);
    const auto& tabs = box(shop).switch_top->buttons;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // The comparison with a std::string compares the letters, not the pointers. Tab 0 is the
        // hidden guests' corner, so mrmf is 2 and xbsp is 3.
        click(*tabs[c.tab == std::string("mrmf") ? 2 : 3]);
        EXPECT_EQ(box(shop).switch_top->value().toString(), c.tab);
        EXPECT_EQ(menus(shop), c.menus);
        EXPECT_TRUE(shelf(shop).empty()) << "31 is owned and 32 is above the cap";
        EXPECT_TRUE(box(shop).mc_empty->visible()) << "the empty shelf's note";
        EXPECT_EQ(page(shop), "1/1");
        EXPECT_FALSE(box(shop).stepper_list->btn_pre->enabled());
        EXPECT_FALSE(box(shop).stepper_list->btn_next->enabled());
    }
}

TEST_F(Mall, EachSortOrdersByNumberFromPageOneAndTurnsRoundAtItsNextPress)
{
    auto shop = visit();
    open(shop->ui->btn_fz);
    const auto& shopBox = box(shop);
    // Each press starts from the state the one before left. Popularity's two presses do not touch
    // the price's direction, so the fifth press is the price's third and runs cheapest first
    // again.
    const struct {
        const Ref<tgu::ui::controller::QoLightButton>& button;
        Ids order;
    } presses[] = {
        // 50, 100, 900 by price: as numbers, not as texts.
        {shopBox.btn_ajg, {12, 11, 13}},
        {shopBox.btn_ajg, {13, 11, 12}},
        // Popularity 150, 120, 90: highest first.
        {shopBox.btn_arq, {12, 11, 13}},
        {shopBox.btn_arq, {13, 11, 12}},
        {shopBox.btn_ajg, {12, 11, 13}},
    };
    for (const auto& p : presses) {
        click(*p.button);
        EXPECT_EQ(shelf(shop), p.order);
    }

    chooseMenu(shop, 1);
    EXPECT_EQ(shelf(shop), (Ids{21, 22, 23, 24, 25, 26, 27, 28})) << "a new sub-menu comes in its own order";
    // Leaving page one first is what lets the last check show that a sort goes back to it.
    click(*shopBox.stepper_list->btn_next);
    click(*shopBox.btn_ajg);
    EXPECT_EQ(shelf(shop), (Ids{25, 22, 23, 24, 21, 26, 27, 28})) << "dearest first: the flag outlived the sub-menu";
    EXPECT_EQ(page(shop), "1/2");
}

TEST_F(Mall, CoinsEqualToThePriceBuyTheGarmentAfterTheDialogAndLeaveNone)
{
    int roleChanges = 0;
    struct Heard : runtime::core::Object {
        // A local class cannot use the test's own variables, so the listener reaches roleChanges
        // through a pointer.
        int* count;
        void heard() { ++*count; }
    };
    auto heard = make<Heard>();
    heard->count = &roleChanges;
    tkit::utils::broadcast::GlobalBroadcast::addEventListener(Game::ROLE_INFO_CHANGE, {heard.get(), &Heard::heard});

    // Set before the visit, so the rows are first drawn against 100 coins: 11 costs just that, 13
    // costs 900.
    player().setMoney1(100);
    auto shop = visit();
    open(shop->ui->btn_fz);
    ASSERT_TRUE(row(shop, 11)->btn_buy->mouseEnabled()) << "exactly the price";
    EXPECT_EQ(greyFilters(*row(shop, 11)->btn_buy), 0);
    EXPECT_FALSE(row(shop, 13)->btn_buy->mouseEnabled()) << "900 is out of reach";

    // Done step by step instead of through buy(), to look at the coins between the question and
    // the answer.
    click(*row(shop, 11)->btn_buy);
    host->advance(kPastFadeMs);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->ui->text_title->text(), "购买商品");
    EXPECT_EQ(dialog()->ui->text_content->text(), "你确定要消费 100 金币来购买 衣11 ？");
    EXPECT_EQ(player().money1(), 100) << "nothing is charged before the answer";
    click(*dialog()->ui->btn_yes);
    // Read straight after the answer, before the host is used again, so that it is the time of the
    // purchase.
    const std::int32_t boughtAt = common::driver::ClockDriver::timestamp();

    EXPECT_EQ(risenMessages(*host, *stage), (std::vector<std::string>{"购买了【衣11】"}));
    EXPECT_EQ(player().money1(), 0);
    EXPECT_TRUE(player().ownsCloth(11));
    EXPECT_EQ(player().clothesTime["11"].toInt(), boughtAt) << "the game clock's time";
    EXPECT_EQ(shelf(shop), (Ids{12, 13}));
    // The count covers the whole test: setting the coins announces nothing, and the purchase
    // announces itself once.
    EXPECT_EQ(roleChanges, 1);
    EXPECT_EQ(shop->ui->ui_info->text_money1->text(), "0") << "the status bar followed";
    EXPECT_FALSE(row(shop, 12)->btn_buy->mouseEnabled()) << "50 is out of reach now";
    EXPECT_TRUE(tkit::utils::Saver::getAuto("master").isNothing()) << "saved only when the shop closes";
}

TEST_F(Mall, AGreyedBuyButtonStaysGreyedOnceThroughEveryChangeAndClearsWhenTheCoinsCome)
{
    player().setMoney1(60);
    auto shop = visit();
    open(shop->ui->btn_fz);
    // The Ref is kept, so all the checks look at one and the same row. With 60 coins, 11 at 100 is
    // greyed.
    const auto dear = row(shop, 11);
    for (int change = 0; change < 3; ++change) {
        Game::sendRoleChangeEvent();
    }
    EXPECT_EQ(greyFilters(*dear->btn_buy), 1) << "greying a greyed button adds no further filter";
    EXPECT_FALSE(dear->btn_buy->mouseEnabled());

    player().setMoney1(1000);
    // The new coins alone leave the button grey; the rows weigh their prices again on this event.
    Game::sendRoleChangeEvent();
    EXPECT_EQ(greyFilters(*dear->btn_buy), 0);
    EXPECT_TRUE(dear->btn_buy->mouseEnabled());
}

TEST_F(Mall, AGarmentGivenWhileTheShopWasShutIsNeverChargedAndLeavesTheShelf)
{
    auto shop = visit();
    open(shop->ui->btn_fz);
    shop->closeHandler();
    host->advance(kMessagesOverMs);
    // A task gives the garment while the player is away.
    player().giveCloth(12, 4000);
    shop = visit();
    EXPECT_EQ(shelf(shop), (Ids{11, 12, 13})) << "the shelf is as it was left";

    // The button still takes the click, as the 500 coins cover the price of 50; it is ownership
    // that stops the sale.
    click(*row(shop, 12)->btn_buy);
    host->advance(kPastFadeMs);
    EXPECT_FALSE(dialog()) << "the player is not asked to pay for it";
    EXPECT_EQ(risenMessages(*host, *stage), (std::vector<std::string>{"你已经拥有【衣12】了。"}));
    EXPECT_EQ(player().money1(), 500);
    // The gift's time stays; a sale would have written the game clock's.
    EXPECT_EQ(player().clothesTime["12"].toInt(), 4000);
    // The refusal also rebuilds the shelf, which drops 12.
    EXPECT_EQ(shelf(shop), (Ids{11, 13}));
}

TEST_F(Mall, CoinsThatFellShortUnannouncedRefuseThePurchaseWithAMessage)
{
    auto shop = visit();
    open(shop->ui->btn_fz);
    // One coin short and with no event sent, so 11's button is still live and the click itself has
    // to check the coins.
    player().setMoney1(99);
    click(*row(shop, 11)->btn_buy);
    host->advance(kPastFadeMs);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(risenMessages(*host, *stage), (std::vector<std::string>{"没有足够的金币。"}));
    // Unlike the refusal of an owned garment, this one takes nothing off the shelf.
    EXPECT_EQ(shelf(shop), (Ids{11, 12, 13}));
    EXPECT_EQ(player().money1(), 99);
}

TEST_F(Mall, APurchaseInASortedListShowsTheSubMenuOrderOnTheSamePageAndTheLastOfAPageMovesBack)
{
    auto shop = visit();
    open(shop->ui->btn_fz);
    chooseMenu(shop, 1);
    const auto& shopBox = box(shop);
    click(*shopBox.btn_ajg);
    ASSERT_EQ(shelf(shop), (Ids{28, 27, 26, 21, 24, 23, 22, 25}));
    // Cheapest first, page two holds 22 and 25, so 22 can be bought from there.
    click(*shopBox.stepper_list->btn_next);
    ASSERT_EQ(page(shop), "2/2");

    buy(shop, 22);
    EXPECT_EQ(shelf(shop), (Ids{21, 23, 24, 25, 26, 27, 28})) << "the sub-menu's order again";
    EXPECT_EQ(page(shop), "2/2");
    EXPECT_TRUE(row(shop, 28)) << "the one garment of page 2";

    // Seven garments were left, six on page one and 28 alone on page two; with it sold, six fill a
    // single page.
    buy(shop, 28);
    EXPECT_EQ(page(shop), "1/1") << "the new last page";
    EXPECT_EQ(shelf(shop), (Ids{21, 23, 24, 25, 26, 27}));
    EXPECT_EQ(player().money1(), 500 - 70 - 10);
}

TEST_F(Mall, TheBoxClosesToTheEntriesAndTheScreenClosesToTheStreetWithASave)
{
    auto shop = visit();
    const auto& ui = *shop->ui;
    open(ui.btn_fz);
    // This button shuts the box alone; the screen's own btn_close, pressed further down, leaves
    // the shop.
    click(*box(shop).btn_close);
    host->advance(kPastSlideMs);
    EXPECT_DOUBLE_EQ(ui.ui_shop->x(), MallPanel::kShopShutX);
    for (const auto& entry : {ui.btn_fz, ui.btn_mrmf, ui.btn_xbsp}) {
        EXPECT_TRUE(entry->visible());
    }
    EXPECT_FALSE(ui.btn_vip->visible());

    open(ui.btn_xbsp);
    EXPECT_EQ(box(shop).switch_top->value().toString(), "xbsp");
    click(*ui.btn_close);
    host->advance(kPastFadeMs);
    const auto hub = MainPanel::getIns();
    EXPECT_EQ(common::center::PopCenter::getInstance()->panels().back(), hub);
    EXPECT_FALSE(shop->parent());
    EXPECT_EQ(hub->ui->ui_info->parent(), hub.get()) << "the street took its bar back";
    EXPECT_FALSE(tkit::utils::Saver::getAuto("master").isNothing()) << "the record was saved";
}

TEST_F(Mall, ComingBackFindsTheBoxOpenOnTheSamePageWithTheBarOnTop)
{
    auto shop = visit();
    open(shop->ui->btn_fz);
    chooseMenu(shop, 1);
    click(*box(shop).stepper_list->btn_next);
    shop->closeHandler();
    host->advance(kPastFadeMs);

    shop = visit();
    const auto& ui = *shop->ui;
    EXPECT_DOUBLE_EQ(ui.ui_shop->x(), MallPanel::kShopOpenX);
    for (const auto& entry : {ui.btn_fz, ui.btn_mrmf, ui.btn_xbsp}) {
        EXPECT_FALSE(entry->visible());
    }
    EXPECT_EQ(box(shop).list_leftMenu->curSelectedItemData()["name"].toString(), "裙子");
    EXPECT_EQ(page(shop), "2/2");
    const auto bar = MainPanel::getIns()->ui->ui_info;
    // One bar serves both screens: the shop holds the street's own object, not a second one.
    EXPECT_EQ(ui.ui_info, bar);
    EXPECT_EQ(bar->parent(), shop.get());
    EXPECT_EQ(shop->getChildIndex(*bar), shop->numChildren() - 1) << "above the shop's own display";
}

TEST(MallStock, ASaleChargesOnlyWhatIsNotOwnedAndAffordable)
{
    RecordSheets sheets;
    // Garment 5 costs 200, and 6 is left out so that the last case asks for an id the sheet lacks.
    sheets.sheets["clothes"] = R"({"clothes": [)" + garment(1, 0, 0, 30) + "," + garment(5, 100, 200, 30) + "]}";
    sheets.build();
    const struct {
        std::int32_t coins;
        bool owned;
        std::int32_t id;
        MallStock::Sale sale;
        std::int32_t coinsAfter;
    } cases[] = {
        {200, false, 5, MallStock::Sale::Bought, 0},
        {199, false, 5, MallStock::Sale::TooPoor, 199},
        {500, true, 5, MallStock::Sale::Owned, 500},
        {500, false, 6, MallStock::Sale::Unknown, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "garment " << c.id << " with " << c.coins);
        // A new player for each case, so neither coins nor garments carry over.
        const auto player = make<mirel::element::MasterVo>();
        player->setMoney1(c.coins);
        if (c.owned) {
            player->giveCloth(c.id, 1);
        }
        // The 9 is the time to be noted for a sale. A garment already owned was given at 1, which
        // keeps the two apart.
        EXPECT_EQ(MallStock::sell(*player, c.id, 9), c.sale);
        EXPECT_EQ(player->money1(), c.coinsAfter);
        EXPECT_EQ(player->ownsCloth(c.id), c.owned || c.sale == MallStock::Sale::Bought);
        if (c.sale == MallStock::Sale::Bought) {
            EXPECT_EQ(player->clothesTime[std::to_string(c.id)].toInt(), 9);
        }
    }
}

} // namespace
} // namespace mirel_test
