// Mirel past its first task, played through the drive tool's commands as a new player plays it: every
// tutorial clip of the agency game in the order a new player meets them, the agency and its story lists,
// the reading night abandoned and then won, the clothes shop, the title's gift and the work list, a
// contract worked, the charm ranking, a theme card put together at home and made the poster, the coin
// exchange; then a new run cancels a contract that the first run left, and a third wipes the record.

#include "MirelSession.h"

#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/TaskVo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using runtime::core::Value;

// What the shop sells and the wardrobe holds, by the names the player reads.
constexpr const char* kBob = "珍珠发夹短波波头";
constexpr const char* kJumper = "燕麦色麻花毛衣";
constexpr const char* kPlaidSkirt = "焦糖格纹百褶短裙";
constexpr const char* kLongCardigan = "燕麦色绿边针织长开衫";
constexpr const char* kFlats = "奶油色蝴蝶结平底鞋";
constexpr const char* kSocks = "白色蕾丝花边短袜";
// The reading night, and the title it gives.
constexpr const char* kReadingNight = "周五朗读会";
constexpr const char* kFirstTitle = "缎带街的新面孔";
// The wardrobe's tabs this run opens: hair, tops, skirts and trousers, shoes and socks.
constexpr int kHairTab = 1;
constexpr int kTopsTab = 2;
constexpr int kBottomsTab = 3;
constexpr int kShoesTab = 5;
struct Garment {
    int tab;
    const char* name;
    const char* subMenu = "";
};
// What each of the first title's contracts that the start wardrobe dresses asks for beyond the lace blouse, the pink
// floral skirt and the Mary-Janes that the dressing room opens with (a worn garment clicked again comes off); the long
// straight hair again in place of the reading night's bob, which the heroine still wears.
constexpr const char* kLongHair = "栗色长直发";
const std::map<std::int32_t, std::vector<Garment>> kContractOutfits = {
    {301, {{kHairTab, kLongHair}, {kTopsTab, kJumper}, {kShoesTab, kSocks, "袜子"}}},
    {302, {{kHairTab, kLongHair}, {kTopsTab, "薰衣草领结衬衫"}}},
    {303, {{kHairTab, kLongHair}, {kTopsTab, "海军条纹T恤"}, {kBottomsTab, "灰紫阔腿西裤"}}},
    {304, {{kHairTab, kLongHair}, {kTopsTab, "海军条纹T恤"}, {kBottomsTab, kPlaidSkirt}, {kShoesTab, kSocks, "袜子"}}},
};
// The fades of a screen change, and of a story's end into the dressing room.
constexpr const char* kScreenChange = "wait 1500";
constexpr const char* kStoryToRoom = "wait 2500";
// The street's buildings drop in one by one on its first visit.
constexpr const char* kBuildingsIn = "wait 4000";

class MirelAgencyJourney : public e2e::MirelSession {
protected:
    mirel::element::MasterVo& player() { return *mirel::Game::currentMaster(); }

    std::string shownClip() { return clipShown().first; }

    // Confirms the outfit on and goes through the grading.
    void confirmAndGrade()
    {
        press("DressPanelUI/btn_yes");
        press("YesNoPanel/btn_yes");
        run("until GradePanelUI/btn_continue " + std::to_string(kScreenMs));
        run("wait " + std::to_string(kGradingMs));
    }
    // The texts of the rows of that class.
    static void rowTexts(const Value& tree, std::string_view kind, std::vector<Value>& rows)
    {
        if (tree["class"] == Value(kind)) {
            rows.push_back(tree);
        }
        for (const Value& child : tree["children"].asArray()) {
            rowTexts(child, kind, rows);
        }
    }
    std::size_t contractsShown()
    {
        std::vector<Value> rows;
        rowTexts(tree(), "TaskItem", rows);
        std::size_t contracts = 0;
        for (const Value& row : rows) {
            contracts += withText(row, "任务解约").isObject() && !withText(row, "业务洽谈中...").isObject() ? 1 : 0;
        }
        return contracts;
    }
};

TEST_F(MirelAgencyJourney, EveryTutorialClipAndEveryScreenBehindTheStreetThenACancelAcrossARestartAndTheWipe)
{
    startGame();
    throughTheTitle();
    nameTheHeroine();
    playTheFirstTask();
    press("YesPanel/btn_yes"); // the level the first task gave

    // The street's first steps lead into the agency, whose order book leads to the story lists, whose
    // open task is the reading night.
    run(kBuildingsIn);
    clickThrough("GuideUI_1", "company");
    throughTheRing();
    run(kScreenChange);
    EXPECT_EQ(shownClip(), "GuideUI_2");
    clickThrough("GuideUI_2", "story");
    throughTheRing();
    run(kScreenChange);
    EXPECT_EQ(shownClip(), "GuideUI_3");
    clickThrough("GuideUI_3", "task");
    throughTheRing();
    readUntil("DressPanel");
    run(kScreenChange);
    // The wardrobe cannot dress it yet, and the tutorial says so: the task is abandoned.
    EXPECT_EQ(shownClip(), "GuideUI_4");
    clickThrough("GuideUI_4");
    press("DressPanelUI/btn_drop");
    press("YesNoPanel/btn_yes");
    run(kStoryToRoom);

    // Back on the street: the shop, where the pearl-pin bob is bought.
    EXPECT_EQ(shownClip(), "GuideUI_6");
    clickThrough("GuideUI_6", "mall");
    throughTheRing();
    run(kScreenChange);
    press("btn_mrmf");
    run("wait 1000");
    buy(kBob);
    EXPECT_EQ(player().money1(), 400);
    EXPECT_TRUE(player().clothes.has("2003"));
    clickText("回街上");
    run(kScreenChange);
    EXPECT_EQ(area("mirel")["master"]["clothes"]["2003"], Value(true)) << "the shop saves as it closes";

    // The next visit of the street: home, where the new bob is tried on.
    EXPECT_EQ(shownClip(), "GuideUI_6_5");
    clickThrough("GuideUI_6_5", "home");
    throughTheRing();
    run(kScreenChange);
    press("DressBtnHome");
    run(kScreenChange);

    // The reading night again: its story, read once already, shows the skip button and the clip about it.
    door("btn_company");
    run(kScreenChange);
    press("btn_story");
    run(kScreenChange);
    clickText(kReadingNight);
    run("until GuideUI_7 " + std::to_string(kScreenMs));
    EXPECT_EQ(shownClip(), "GuideUI_7");
    clickThrough("GuideUI_7");
    press("TaskStartPanelUI/btn_skip");
    run(kStoryToRoom);
    EXPECT_EQ(player().guide, 8) << "the tutorial's steps are over";
    wear(kHairTab, kBob);
    wear(kTopsTab, kJumper);
    wear(kBottomsTab, kPlaidSkirt);
    confirmAndGrade();
    press("YesPanel/btn_yes"); // the first title
    press("GradePanelUI/btn_continue");
    readUntil("StoryPanel");
    press("YesPanel/btn_yes"); // the next level
    EXPECT_EQ(player().titleLevel, 1);
    EXPECT_TRUE(withText(tree(), kFirstTitle).isObject()) << "the story lists show the new title's badge";
    press("StoryPanelUI/btn_close");
    run(kScreenChange);

    // The agency gives the title's gift and opens the work list, which explains itself.
    EXPECT_EQ(shownClip(), "GuideUI_work");
    EXPECT_EQ(player().money2(), 15);
    clickThrough("GuideUI_work", "work");
    throughTheRing();
    run(kScreenChange);
    EXPECT_EQ(shownClip(), "GuideUI_work2");
    clickThrough("GuideUI_work2");
    EXPECT_EQ(shownClip(), "");
    // A quick fill finds three of the first title's six contracts, at least one of them a contract that
    // the start wardrobe can dress; that one is worked, in the outfit its brief asks for over what the
    // dressing room opens with.
    press("TaskPanelUI/btn_fill");
    press("YesNoPanel/btn_yes");
    run(kScreenChange);
    EXPECT_EQ(player().money2(), 10);
    EXPECT_EQ(contractsShown(), 3U);
    ASSERT_EQ(player().workerTask.size(), 3U);
    const auto dressable = std::find_if(player().workerTask.begin(), player().workerTask.end(),
        [](const auto& contract) { return kContractOutfits.contains(contract->id); });
    ASSERT_NE(dressable, player().workerTask.end());
    const std::int32_t worked = (*dressable)->id;
    const std::string workedName = mirel::data::Table::task(worked)->name;
    SCOPED_TRACE(workedName + ", the word of the day " + player().weekWordType);
    clickInRow("TaskItem", workedName, "btn_yes");
    readUntil("DressPanel");
    run(kScreenChange);
    for (const Garment& garment : kContractOutfits.at(worked)) {
        wear(garment.tab, garment.name, garment.subMenu);
    }
    confirmAndGrade();
    press("GradePanelUI/btn_continue");
    run("until TaskPanelUI/btn_close " + std::to_string(kScreenMs));
    run(kScreenChange);
    EXPECT_EQ(contractsShown(), 2U) << "the work list is back without the contract worked";
    EXPECT_TRUE(rowWith(tree(), "TaskItem", workedName).isUndefined());
    press("TaskPanelUI/btn_close");
    run(kScreenChange);

    // The media screen's ranking, after a login to the portal, holds the heroine with her charm.
    press("btn_media");
    run(kScreenChange);
    clickText("魅力排行");
    press("LoginPanel/text_name");
    run("type Lina");
    press("LoginPanel/btn_add");
    run("wait 2500");
    const Value rank = rowWith(tree(), "MediaRankItem", kName);
    ASSERT_TRUE(rank.isObject()) << "the heroine is on the ranking";
    EXPECT_EQ(field(rank, "text_ml", "text"), Value(std::to_string(player().ml())));
    press("MediaPanelUI/btn_close");
    run(kScreenChange);
    press("CompanyPanelUI/btn_close");
    run(kScreenChange);

    // The bookshop card: the long cardigan from the shop, worn at home over the oatmeal jumper, the plaid
    // skirt and the flats of the start wardrobe.
    door("btn_mall");
    run(kScreenChange);
    clickText("服装");
    run("wait 800");
    clickText("外套和开衫");
    run("wait 500");
    // The cardigans fill several pages: the shelf is paged on until it shows the card's.
    for (int page = 0; page < 5 && rowWith(tree(), "MallGarmentRow", kLongCardigan).isUndefined(); ++page) {
        clickMiddle(node(node(tree(), "stepper_list"), "btn_next")["bounds"]);
        run("wait 500");
    }
    buy(kLongCardigan);
    clickText("回街上");
    run(kScreenChange);
    door("btn_home");
    run(kScreenChange);
    wear(kTopsTab, kJumper);
    pick(kLongCardigan, "外套和开衫");
    wear(kBottomsTab, kPlaidSkirt);
    wear(kShoesTab, kFlats, "鞋子");
    run("until GetCardMovie " + std::to_string(kScreenMs));
    run("wait 2500");
    clickMiddle(node(node(tree(), "GetCardMovie"), "front")["bounds"]);
    run("wait 2500");
    run("clickat 400 300"); // the card, shown in the middle, goes at a click anywhere
    press("YesPanel/btn_yes");
    EXPECT_TRUE(player().cards.has("2"));
    press("DressBtnHome");
    run(kScreenChange);
    EXPECT_EQ(shownClip(), "GuideUI_10001");
    clickThrough("GuideUI_10001");
    press("RoleInfoUI/btn_card");
    run(kScreenChange);
    press("CardListItem/btn_select");
    run(kScreenChange);
    press("CardViewPanelUI/btn_set");
    run(kScreenChange);
    ASSERT_TRUE(player().curCard);
    EXPECT_EQ(player().curCard->id, 2);
    press("CardListPanelUI/btn_close");
    run(kScreenChange);

    // The coin exchange: one premium coin for a hundred coins.
    const auto coins = player().money1();
    press("RoleInfoUI/btn_add1");
    press("ChangeMoneyPanelUI/btn_yes");
    run(kScreenChange);
    EXPECT_EQ(player().money1(), coins + 100);
    EXPECT_EQ(player().money2(), 9);
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);

    const Value kept = area("mirel")["master"];
    ASSERT_TRUE(kept.isObject());
    EXPECT_EQ(kept["curCard"]["id"], Value(2));
    ASSERT_EQ(kept["workerTask"].asArray().size(), 2U);
    const auto money = player().money1();
    ASSERT_EQ(kept["r_money1"].toNumber() - kept["randomkey"].toNumber(), money)
        << "the coins as the exchange saved them";

    // A new run cancels a contract that the first run left, for its fee.
    restart("until StartPanel/btn_start 20000\nclick StartPanel/btn_start\nwait 8000\n"
            "move 400 300\nframes 3\nuntil btn_company 20000\nclick btn_company\nwait 1500\n"
            "until btn_task 20000\nclick btn_task\nwait 1500\n"
            "until TaskItem/btn_drop 20000\nclick TaskItem/btn_drop\n"
            "until YesNoPanel/btn_yes 20000\nclick YesNoPanel/btn_yes\nwait 2000\n");
    const Value cancelled = area("mirel")["master"];
    ASSERT_TRUE(cancelled.isObject());
    ASSERT_EQ(cancelled["workerTask"].asArray().size(), 1U) << "one contract is left";
    const Value left = cancelled["workerTask"][0]["id"];
    const Value gone = kept["workerTask"][left == kept["workerTask"][0]["id"] ? 1 : 0]["id"];
    EXPECT_TRUE(left == kept["workerTask"][0]["id"] || left == kept["workerTask"][1]["id"]);
    EXPECT_TRUE(cancelled["tasks"][gone.toString()].isUndefined()) << "the cancelled task is given up";
    const double fee = std::floor(mirel::data::Table::task(static_cast<std::int32_t>(gone.toNumber()))->money *
        mirel::data::Table::settings2().abandon_money.get());
    EXPECT_EQ(cancelled["r_money1"].toNumber() - cancelled["randomkey"].toNumber(), money - fee);

    // A third run wipes the record from the settings.
    restart("until StartPanel/btn_start 20000\nclick StartPanel/btn_start\nwait 8000\n"
            "until RoleInfoUI/btn_setting 20000\nclick RoleInfoUI/btn_setting\n"
            "until SettingPanelUI/btn_reset 20000\nclick SettingPanelUI/btn_reset\n"
            "until YesNoPanel/btn_yes 20000\nclick YesNoPanel/btn_yes\nwait 2000\n");
    const Value wiped = area("mirel");
    EXPECT_TRUE(!wiped.isObject() || wiped["master"].isUndefined()) << runtime::core::json::stringify(wiped);
}

} // namespace
