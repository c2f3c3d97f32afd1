// The wardrobe box in a free-mode dressing room: its tabs and sub-menus, the worn and owned lists, the
// two sorts, and each garment row's worn mark, layer switch and click.
#include "DressRoomFixture.h"

#include "mirel/panel/dress/DressBoxUI.h"
#include "mirel/panel/dress/DressListItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mirel_test {
namespace {

using mirel::panel::dress::DressBoxUI;
using mirel::panel::dress::DressListItem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Drives the wardrobe box of an open free-mode room through simulated clicks and reads the results
// back from its two lists, its rows and the figure. A tab press fills the sub-menus, a sub-menu
// press picks the garments, and the garment rows on the page are then clicked through row(). The
// helpers read the live widgets on each call, so their answers change after every press; clothing
// changes also need loadAll() before the figure is checked.
class Wardrobe : public DressRoomTest {
protected:
    // The base fixture's constructor has already built the sheets and the player, so the room can
    // open here. A test that needs other settings at opening cannot use this class, because the
    // room is up before its body runs.
    Wardrobe() { open(); }

    DressBoxUI& box() const { return *ui().ui_box; }
    // The ids the garment list holds, all pages.
    std::vector<std::int32_t> listed() const
    {
        // Reads the list's data rather than its row widgets: the plain skin has two rows, so
        // eleven garments would otherwise show as two.
        std::vector<std::int32_t> ids;
        for (const auto& id : box().list_clothes->itemDataArray().asArray()) {
            ids.push_back(id.toInt());
        }
        return ids;
    }
    std::vector<std::string> subMenus() const
    {
        std::vector<std::string> names;
        for (const auto& entry : box().list_top->itemDataArray().asArray()) {
            names.push_back(entry["name"].toString());
        }
        return names;
    }
    // Numbers count from 1 as the skin's btn_1 to btn_7 do, so tab(2) presses buttons[1]. A number
    // outside the range throws from at().
    void tab(int number) { press(box().switch_left->buttons.at(static_cast<std::size_t>(number - 1))); }
    DressListItem& row(int slot) const
    {
        // Slots count from 1 within the rows of the page on show, so with this skin only 1 and 2
        // exist. A wrong slot throws from at(), and a row of another type throws from the
        // reference cast.
        return dynamic_cast<DressListItem&>(*box().list_clothes->itemArray().at(static_cast<std::size_t>(slot - 1)));
    }
};

TEST_F(Wardrobe, NothingIsChosenUntilThePlayerActs)
{
    EXPECT_TRUE(box().switch_left->value().isNothing());
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(subMenus().empty());
    EXPECT_FALSE(box().stepper_list->visible());
    // Button and tab definition are paired by index, so the two must keep the same order.
    for (std::size_t at = 0; at < DressBoxUI::kTabs.size(); ++at) {
        EXPECT_TRUE(box().switch_left->buttons[at]->hasTip) << DressBoxUI::kTabs[at].tip;
    }
}

TEST_F(Wardrobe, ATabShowsItsSubMenusAndTheFirstOnesOwnedGarments)
{
    tab(2);
    EXPECT_EQ(box().switch_left->value().toString(), "sz");
    EXPECT_THAT(subMenus(), ElementsAre("上衣", "外套", "连帽"));
    EXPECT_EQ(box().list_top->curSelectedItemData()["name"].toString(), "上衣");
    EXPECT_THAT(listed(), ElementsAre(kBlouse));

    // The second sub-menu draws on layer 90, which holds both coats. Choosing it replaces the
    // blouse from the first sub-menu instead of adding to it.
    press(box().list_top->itemArray()[1]->btn_select);
    EXPECT_THAT(listed(), ElementsAre(kCoat, kHoodCoat)) << "the lost coat is not owned";
    EXPECT_FALSE(box().stepper_list->visible()) << "one page";

    // Tab 7 has a sub-menu whose layer has no owned garment, while tab 6 has no sub-menu at all.
    // Both end in an empty garment list, and only subMenus() tells them apart.
    tab(7);
    EXPECT_THAT(subMenus(), ElementsAre("空"));
    EXPECT_TRUE(listed().empty()) << "a sub-menu of no owned garment";
    EXPECT_FALSE(box().stepper_list->visible());

    tab(6);
    EXPECT_TRUE(subMenus().empty()) << "an empty settings list";
    EXPECT_TRUE(listed().empty());
}

TEST_F(Wardrobe, WornListsEachGarmentOnceInLayerOrderAndOwnedListsEverything)
{
    wear({kHoodCoat}, true);
    room->poseMan->dressOn({kHoodCoat});
    loadAll();
    tab(2);
    press(box().btn_mine);
    EXPECT_EQ(box().list_top->curSelectedItem(), nullptr) << "the sub-menu row is let go";
    // The hair, which is the first worn row in the base outfit, is absent while the hooded coat is
    // on. The order is that of the layers, not of the ids.
    EXPECT_THAT(listed(), ElementsAre(kBody, kUnderwear, kSlip, kSlippers, kHoodCoat));

    press(box().btn_mineAll);
    EXPECT_THAT(listed(), ElementsAre(1, 2, 3, 4, 5, 10, 11, 12, 13, 15, 16)) << "the body is on no tab";
    EXPECT_TRUE(box().stepper_list->visible());
    EXPECT_EQ(box().list_clothes->curPage(), 1);
}

TEST_F(Wardrobe, AGarmentWhoseRowIsGoneStaysInTheRecordAndIsNotListed)
{
    // Added to the record only: the clothes sheet has no row 99, so the id has no garment to
    // resolve to.
    master->clothes["99"] = true;
    master->clothesTime["99"] = 400;
    press(box().btn_mineAll);
    EXPECT_THAT(listed(), ElementsAre(1, 2, 3, 4, 5, 10, 11, 12, 13, 15, 16));
    EXPECT_TRUE(master->clothes["99"].toBoolean()) << "the record keeps it";

    // Handed such an id all the same, a row shows nothing and sends nothing, and a sort drops it.
    box().list_clothes->setDatas(runtime::core::Value(runtime::core::Array{99, kBlouse}));
    EXPECT_EQ(row(1).text_name->text(), "");
    EXPECT_FALSE(row(1).container_img->img());
    EXPECT_FALSE(row(1).cloth());
    // The snapshot is compared after loadAll(), so a garment request that was merely still loading
    // could not pass for no change.
    const Worn before = roomWorn();
    press(row(1).btn_sele);
    loadAll();
    EXPECT_EQ(roomWorn(), before);
    // Either sort rewrites the list's data without the unknown id, leaving one entry of the two.
    press(box().btn_arq);
    EXPECT_THAT(listed(), ElementsAre(kBlouse));
    press(box().btn_asj);
    EXPECT_THAT(listed(), ElementsAre(kBlouse));
}

TEST_F(Wardrobe, SortsCompareNumbersAndTurnAboutIndependently)
{
    // These times run against popularity: the blouse is newest but least popular at 99. The two
    // sorts therefore cannot give the same order by accident.
    master->clothesTime["11"] = 300;
    master->clothesTime["12"] = 200;
    master->clothesTime["13"] = 100;
    press(box().btn_mineAll);
    // Eleven garments at two a page make six pages. Starting from page 3 shows that the sort goes
    // back to page 1.
    box().list_clothes->turnPage(3);

    press(box().btn_arq);
    EXPECT_EQ(box().list_clothes->curPage(), 1);
    std::vector<std::int32_t> ids = listed();
    // Popularity 1000, 150, 100, 99. Compared as text, 99 would come before 1000, so this order
    // proves a numeric comparison.
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 4), ElementsAre(kDress, kTrousers, kCoat, kBlouse));

    press(box().btn_asj);
    ids = listed();
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 3), ElementsAre(kBlouse, kTrousers, kCoat))
        << "the first time sort is descending too";

    // The second press of this button turns it to ascending, although the time sort was pressed in
    // between: each sort keeps its own direction. Garments without a popularity come first, so the
    // four known ones are read from the end.
    press(box().btn_arq);
    ids = listed();
    EXPECT_THAT(std::vector(ids.end() - 4, ids.end()), ElementsAre(kBlouse, kCoat, kTrousers, kDress))
        << "ascending: 99, 100, 150, 1000";
    EXPECT_TRUE(box().stepper_list->visible()) << "sorting leaves the stepper";
}

TEST_F(Wardrobe, ARowMarksAWornGarmentAndOffersItsLayerSwitch)
{
    tab(2);
    // The reference is kept through every click below, so the test relies on this row being
    // updated in place.
    DressListItem& blouse = row(1);
    EXPECT_EQ(blouse.text_name->text(), "衬衫");
    EXPECT_FALSE(blouse.mc_on->visible());
    EXPECT_FALSE(blouse.btn_switch->visible());
    ASSERT_TRUE(blouse.container_img->img());
    // The image object exists before its picture has loaded, so the bounds are only measured after
    // this.
    loadAll();
    // This local hides the box() helper for the rest of the test. The checks allow a margin of 2
    // on each side, with 0.01 for rounding.
    const auto box = blouse.container_img->getBounds(host->stage().get());
    const auto picture = blouse.container_img->img()->getBounds(host->stage().get());
    EXPECT_GE(picture.x, box.x + 2);
    EXPECT_LE(picture.x + picture.width, box.x + box.width - 2 + 0.01) << "the thumbnail fits its box";
    EXPECT_LE(picture.y + picture.height, box.y + box.height - 2 + 0.01);
    EXPECT_NEAR(picture.x - box.x, box.x + box.width - picture.x - picture.width, 0.01) << "centred";

    press(blouse.btn_sele);
    loadAll();
    EXPECT_EQ(roomWorn().at(70), kBlouse);
    EXPECT_TRUE(blouse.mc_on->visible());
    ASSERT_TRUE(blouse.btn_switch->visible()) << "the tops' layer tucks in";
    EXPECT_FALSE(blouse.btn_switch->selected());

    press(blouse.btn_switch);
    EXPECT_TRUE(blouse.btn_switch->selected());
    EXPECT_TRUE(room->poseMan->layers.at(70)->swit);
    // With the switch on, layer 70 sorts as 55, above the shoes at 50 and below the trousers'
    // layer at 60.
    EXPECT_DOUBLE_EQ(room->poseMan->layers.at(70)->sortValue(), 55);
    EXPECT_EQ(room->poseMan->getChildIndex(*room->poseMan->layers.at(70)),
        room->poseMan->getChildIndex(*room->poseMan->layers.at(50)) + 1)
        << "restacked between the shoes and the trousers' layer";

    // A second click on the same row takes the blouse off, and the switch goes with the mark.
    press(blouse.btn_sele);
    loadAll();
    EXPECT_FALSE(roomWorn().contains(70));
    EXPECT_FALSE(blouse.mc_on->visible());
    EXPECT_FALSE(blouse.btn_switch->visible());
}

TEST_F(Wardrobe, AWornGarmentWithoutASwitchShowsOnlyTheMark)
{
    tab(4);
    press(row(1).btn_sele);
    loadAll();
    EXPECT_EQ(roomWorn().at(80), kDress);
    EXPECT_TRUE(row(1).mc_on->visible());
    EXPECT_FALSE(row(1).btn_switch->visible());
}

TEST_F(Wardrobe, RowsShowPopularityStars)
{
    tab(3);
    // The settings give a base of 100 and a star for each 50, so 150 reaches frame 2. The coat
    // below has exactly 100 and stays on frame 1.
    EXPECT_EQ(row(1).mc_rq->currentFrame(), 2) << "150: one star and one for the 50 above 100";
    tab(2);
    press(box().list_top->itemArray()[1]->btn_select);
    EXPECT_EQ(row(1).mc_rq->currentFrame(), 1);
}

TEST_F(Wardrobe, ClickingAWornBaseGarmentChangesNothing)
{
    press(box().btn_mine);
    const Worn before = roomWorn();
    // Checked before the click, since the test only means something if row 1 is a base garment.
    // Unlike the blouse, it is not taken off by clicking its worn row.
    ASSERT_EQ(row(1).cloth()->id, kHair) << "the back hair's layer comes first";
    press(row(1).btn_sele);
    loadAll();
    EXPECT_EQ(roomWorn(), before);
    EXPECT_TRUE(row(1).mc_on->visible());
}

} // namespace
} // namespace mirel_test
