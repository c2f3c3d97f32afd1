// The hub street over the game's own skin: the layers and the light following the pointer, the
// buildings' intro, the tutorial steps and the card clip across visits, the frame step's life, and the
// status bar's figures, poster and refresh.

#include "../../element/PlayerRecordFixture.h"
#include "HubSkin.h"

#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/view/alert/YesNoPanelUI.h"
#include "common/view/alert/YesPanel.h"
#include "mirel/Game.h"
#include "mirel/element/CardVo.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/money/ChangeMoneyPanel.h"
#include "mirel/panel/setting/SettingPanel.h"
#include "mirel/view/GuideMovie.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/display/NetImg.h"
#include "tkit/display/QoSprite.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::main::MainBuildsUI;
using mirel::panel::main::MainPanel;
using runtime::core::make;
using runtime::core::Ref;

// A fade of a panel, and a step past it.
constexpr std::int64_t kPastFadeMs = 350;
// Long enough for every floating message to rise, fade and go.
constexpr std::int64_t kMessagesOverMs = 10000;

const std::filesystem::path kContent = MIREL_CONTENT;

class HubStreet : public PlayerRecordFixture {
protected:
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        stage = make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        // With the tips and the pointer images, as the game starts: the street's doors use both.
        stage->addChild(common::center::StartUpCenter::startUp(stage, true, true, true));
        readSkin();
        sheets["levels"] = R"({"datas": [{"exp": 100}, {"exp": 110}, {"exp": 120}, {"exp": 150}]})";
        // The coin exchange's rate.
        sheets["setting2"].insert(sheets["setting2"].rfind('}'), R"(, "money_money2": 100)");
        build();
        Game::getIns()->master = newRecord();
    }
    void TearDown() override
    {
        // A floating message still rising when the process ends keeps the message centre alive past it, which the leak
        // check reports: let the messages finish.
        host->advance(kMessagesOverMs);
        EXPECT_EQ(host->errors(), 0u) << "uncaught errors";
    }

    // The hub's own skin file, over the skins its dialogs need, and the agency's, which its door opens.
    static void readSkin()
    {
        auto& library = *runtime::clip::Library::shared();
        for (const char* clip : {"controls.clip", "app.clip", "money.clip", "setting.clip"}) {
            runtime::clip::ClipReader::readFile(library, kContent / "skins" / clip, kContent);
        }
        readHubSkin();
        readSkinWithoutGuides("company.clip");
    }

    Ref<MainPanel> visit()
    {
        auto hub = MainPanel::getIns();
        common::center::PopCenter::POP(hub);
        host->advance(kPastFadeMs);
        return hub;
    }
    void leave(const Ref<MainPanel>& hub)
    {
        hub->showOut();
        host->advance(kPastFadeMs);
    }

    // The symbols of the tutorial clips on the hub, bottom to top.
    static std::vector<std::string> clips(const MainPanel& hub)
    {
        std::vector<std::string> names;
        for (int i = 0; i < hub.numChildren(); ++i) {
            if (auto guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(hub.getChildAt(i))) {
                names.push_back(guide->mv ? guide->mv->symbol()->name : "none");
            }
        }
        return names;
    }
    static bool glows(const runtime::display::DisplayObject& door)
    {
        const auto& filters = door.filters();
        return filters.size() == 1 && std::dynamic_pointer_cast<runtime::display::GlowFilter>(filters[0]) &&
            std::dynamic_pointer_cast<runtime::display::GlowFilter>(filters[0])->color == MainPanel::kGlowColor;
    }

    mirel::element::MasterVo& player() { return *Game::currentMaster(); }

    // Clicks the middle of a control where it is on the stage.
    void click(const runtime::display::DisplayObject& control)
    {
        const auto box = control.getBounds(stage.get());
        host->click(box.x + box.width / 2, box.y + box.height / 2);
    }

    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

struct Place {
    double x;
    double y;
};
struct ParallaxCase {
    double pointerX;
    double pointerY;
    Place front, mid, back, sky;
    int light;
};

TEST_F(HubStreet, EachLayerAndTheLightFollowThePointerLinearly)
{
    const ParallaxCase cases[] = {
        // The left and the bottom edge, the right and the top edge, the middle of the stage.
        {0, 600, {-20, 252}, {-92, 147}, {-96, 124}, {-32, -19}, 60},
        {800, 0, {-211, 322}, {-162, 184}, {-136, 144}, {-47, -10}, 1},
        {400, 300, {-115.5, 287}, {-127, 165.5}, {-116, 134}, {-39.5, -14.5}, 31},
    };
    auto hub = visit();
    const auto& ui = *hub->ui;
    for (const auto& c : cases) {
        host->pointerMove(c.pointerX, c.pointerY);
        host->frames(1);
        SCOPED_TRACE(testing::Message() << "pointer " << c.pointerX << "," << c.pointerY);
        const std::pair<const runtime::display::DisplayObject*, Place> layers[] = {{ui.mc_front.get(), c.front},
            {ui.mc_mid.get(), c.mid}, {ui.mc_back.get(), c.back}, {ui.mc_sky.get(), c.sky}};
        for (const auto& [layer, place] : layers) {
            EXPECT_DOUBLE_EQ(layer->x(), place.x);
            EXPECT_DOUBLE_EQ(layer->y(), place.y);
        }
        EXPECT_EQ(ui.mc_light->currentFrame(), c.light);
    }
}

TEST_F(HubStreet, ThePointerReachesEachDoorThroughTheLightWhereTheyMeet)
{
    // The front layer moves against the pointer, so each door comes to rest under it at one point: there
    // the tutorial's hole is.
    struct Meeting {
        const char* door;
        double x, y;
    };
    const Meeting meetings[] = {{"btn_home", 147, 423}, {"btn_company", 479, 426}, {"btn_mall", 618, 425}};
    auto hub = visit();
    host->advance(3000);
    const auto& front = *hub->ui->mc_front;
    const std::map<std::string, Ref<tgu::ui::controller::QoLightButton>> doors = {
        {"btn_home", front.btn_home}, {"btn_company", front.btn_company}, {"btn_mall", front.btn_mall}};
    for (const auto& m : meetings) {
        host->pointerMove(m.x, m.y);
        host->frames(2);
        for (const auto& [name, door] : doors) {
            EXPECT_EQ(door->status(),
                name == m.door ? tkit::ui::controls::QoButton::HOVER : tkit::ui::controls::QoButton::NORMAL)
                << name << " with the pointer on " << m.door;
        }
    }
}

struct DoorClipCase {
    double step;
    const char* name;
    Ref<tgu::ui::controller::QoLightButton> mirel::panel::main::MainBuildsUI::*door;
    void (MainPanel::*handler)();
};

TEST_F(HubStreet, EachDoorsClipRingsItsDoorWhereverThePointerIsAndTheClickThroughTheHoleOpensIt)
{
    for (const DoorClipCase& each : {DoorClipCase{1, "company", &MainBuildsUI::btn_company, &MainPanel::companyHandler},
             {6, "mall", &MainBuildsUI::btn_mall, &MainPanel::mallHandler},
             {6.5, "home", &MainBuildsUI::btn_home, &MainPanel::homeHandler}}) {
        SCOPED_TRACE(each.name);
        player().guide = each.step;
        auto hub = visit();
        host->advance(3000);
        const auto door = (*hub->ui->mc_front).*each.door;
        // The click is counted here; the screen behind the door is another test's.
        door->onClick({hub.get(), each.handler}, true);
        int doorClicks = 0;
        door->addEventListener(
            runtime::display::MouseEvent::CLICK, [&doorClicks](runtime::core::Event&) { ++doorClicks; });
        Ref<mirel::view::GuideMovie> guide;
        for (int i = 0; i < hub->numChildren() && !guide; ++i) {
            guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(hub->getChildAt(i));
        }
        ASSERT_TRUE(guide);
        // The first frame waits for a click on the clip, which the door below does not get.
        host->click(400, 300);
        EXPECT_EQ(doorClicks, 0);
        ASSERT_EQ(clips(*hub).size(), 1U);
        // The second rings the door: the street holds still however the pointer moves, so the door stays in
        // the ring's hole.
        const auto ring = guide->mv->getChildByName("f2_ring");
        ASSERT_TRUE(ring);
        const auto hole = ring->getBounds(stage.get());
        for (const Place pointer : {Place{0, 0}, Place{790, 590}, Place{400, 300}}) {
            host->pointerMove(pointer.x, pointer.y);
            host->frames(2);
            const auto box = door->getBounds(stage.get());
            EXPECT_NEAR(box.x + box.width / 2, hole.x + hole.width / 2, 12) << pointer.x;
            EXPECT_NEAR(box.y + box.height / 2, hole.y + hole.height / 2, 20) << pointer.x;
        }
        // The ring round the hole is only lines, so the door is lit under the pointer and takes the click,
        // which also ends the clip.
        const double x = hole.x + hole.width / 2;
        const double y = hole.y + hole.height / 2;
        host->pointerMove(x, y);
        host->frames(2);
        EXPECT_EQ(door->status(), tkit::ui::controls::QoButton::HOVER);
        host->click(x, y);
        EXPECT_EQ(doorClicks, 1);
        EXPECT_TRUE(clips(*hub).empty());
        // Without the clip the street follows the pointer again.
        const double before = hub->ui->mc_front->x();
        host->pointerMove(10, 300);
        host->frames(2);
        EXPECT_NE(hub->ui->mc_front->x(), before);
        leave(hub);
    }
}

TEST(HubLight, TheFrameIsRoundedToTheNearestHalvesUpwards)
{
    const MainPanel::LightRange range{60, 1};
    // 30.5 at the middle; 30.4 and 59.5 a little to either side of a whole frame.
    EXPECT_EQ(MainPanel::lightFrame(range, 400, 800), 31);
    EXPECT_EQ(MainPanel::lightFrame(range, 800 * (60 - 30.4) / 59, 800), 30);
    EXPECT_EQ(MainPanel::lightFrame(range, 800 * 0.5 / 59, 800), 60);
    EXPECT_EQ(MainPanel::lightFrame(range, 800 * 58.6 / 59, 800), 1);
}

TEST_F(HubStreet, AfterLeavingTheLayersStayAndOnReturnJumpToThePointer)
{
    auto hub = visit();
    host->pointerMove(0, 600);
    host->frames(1);
    leave(hub);
    EXPECT_FALSE(tkit::driver::EnterFrameDriver::getInstance()->has({hub.get(), &MainPanel::movefix}));
    host->pointerMove(800, 0);
    host->frames(3);
    EXPECT_DOUBLE_EQ(hub->ui->mc_front->x(), -20);
    EXPECT_EQ(hub->ui->mc_light->currentFrame(), 60);

    common::center::PopCenter::POP(hub);
    host->frames(1);
    EXPECT_DOUBLE_EQ(hub->ui->mc_front->x(), -211);
    EXPECT_DOUBLE_EQ(hub->ui->mc_sky->y(), -10);
    EXPECT_EQ(hub->ui->mc_light->currentFrame(), 1);
}

TEST_F(HubStreet, ASecondInitHoldsTheFrameStepOnceSoOneResetEndsIt)
{
    auto hub = visit();
    hub->init();
    hub->reset();
    EXPECT_FALSE(tkit::driver::EnterFrameDriver::getInstance()->has({hub.get(), &MainPanel::movefix}));
}

TEST_F(HubStreet, TheBuildingsDropInOneByOneOnlyTheFirstTime)
{
    auto hub = MainPanel::getIns();
    const auto& front = *hub->ui->mc_front;
    const std::vector<Ref<runtime::clip::MovieClip>> buildings = {front.mc_home, front.mc_company, front.mc_mall};
    std::vector<double> authored;
    for (const auto& building : buildings) {
        // Held high, clear and white until its own drop.
        EXPECT_EQ(building->alpha(), 0);
        EXPECT_EQ(building->colorTransform().redOffset, 255);
        authored.push_back(building->y() + mirel::panel::main::MainBuildsUI::kIntroRise);
    }
    common::center::PopCenter::POP(hub);
    host->advance(1150);
    EXPECT_EQ(front.mc_home->alpha(), 0);
    // The home is down after 1.7 s, the agency still waiting; the shop is in place at 2.7 s.
    host->advance(580);
    EXPECT_DOUBLE_EQ(front.mc_home->y(), authored[0]);
    EXPECT_EQ(front.mc_home->alpha(), 1);
    EXPECT_EQ(front.mc_home->colorTransform().redOffset, 0);
    EXPECT_LT(front.mc_company->alpha(), 0.5);
    EXPECT_EQ(front.mc_mall->alpha(), 0);
    host->advance(1000);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        EXPECT_DOUBLE_EQ(buildings[i]->y(), authored[i]);
        EXPECT_EQ(buildings[i]->alpha(), 1);
    }

    leave(hub);
    common::center::PopCenter::POP(hub);
    host->frames(1);
    EXPECT_EQ(front.mc_mall->alpha(), 1);
}

TEST_F(HubStreet, TheMallStepThenTheHomeStepEachOnAVisitOfItsOwn)
{
    player().guide = 6;
    auto hub = visit();
    const auto& front = *hub->ui->mc_front;
    EXPECT_EQ(clips(*hub), std::vector<std::string>{"ui.GuideUI_6"});
    EXPECT_EQ(player().guide, 6.5);
    EXPECT_TRUE(glows(*front.btn_mall));
    EXPECT_TRUE(front.btn_home->filters().empty());

    leave(hub);
    hub = visit();
    EXPECT_EQ(clips(*hub), (std::vector<std::string>{"ui.GuideUI_6", "ui.GuideUI_6_5"}));
    EXPECT_EQ(player().guide, 7);
    EXPECT_TRUE(glows(*front.btn_home));
    EXPECT_TRUE(front.btn_mall->filters().empty());

    leave(hub);
    hub = visit();
    EXPECT_EQ(clips(*hub).size(), 2U);
    EXPECT_EQ(player().guide, 7);
    for (const auto& door : {front.btn_company, front.btn_mall, front.btn_home}) {
        EXPECT_TRUE(door->filters().empty());
    }
}

TEST_F(HubStreet, TheCardClipComesOncePerRecordOverTheFirstStepsClip)
{
    player().guide = 1;
    Game::getIns()->getCard(5);
    auto hub = visit();
    EXPECT_EQ(clips(*hub), (std::vector<std::string>{"ui.GuideUI_1", "ui.GuideUI_10001"}));
    EXPECT_EQ(player().guide, 2);
    EXPECT_TRUE(glows(*hub->ui->mc_front->btn_company));
    EXPECT_TRUE(player().spFlag["10001"].toBoolean());

    leave(hub);
    player().putCard(make<mirel::element::CardVo>(6));
    hub = visit();
    EXPECT_EQ(clips(*hub).size(), 2U);
    EXPECT_TRUE(hub->ui->mc_front->btn_company->filters().empty());
}

TEST_F(HubStreet, NoCardNoCardClip)
{
    auto hub = visit();
    EXPECT_TRUE(clips(*hub).empty());
    EXPECT_FALSE(player().spFlag["10001"].toBoolean());
}

TEST_F(HubStreet, TheBarShowsTheRecordAndRefreshesOnARoleChange)
{
    auto hub = visit();
    const auto& bar = *hub->ui->ui_info;
    auto& master = player();
    master.level = 2;
    master.setExp(35);
    master.setMoney1(1280);
    master.setMoney2(16);
    master.setMl(42);
    Game::sendRoleChangeEvent();
    host->advance(600);
    EXPECT_EQ(bar.text_money1->text(), "1280");
    EXPECT_EQ(bar.text_money2->text(), "16");
    EXPECT_EQ(bar.text_ml->text(), "42");
    EXPECT_EQ(bar.text_level->text(), "等级 2");
    EXPECT_EQ(bar.text_exp->text(), "35/120");
    EXPECT_NEAR(bar.bar_exp->value(), 35.0 / 120, 1e-9);
    auto poster = [&bar] { return std::dynamic_pointer_cast<tkit::display::NetImg>(bar.container_img->img()); };
    ASSERT_TRUE(poster());
    EXPECT_EQ(poster()->src(), "data/card/0_1.png");

    master.curCard = make<mirel::element::CardVo>(12);
    Game::sendRoleChangeEvent();
    host->advance(100);
    ASSERT_TRUE(poster());
    EXPECT_EQ(poster()->src(), "data/card/12_1.png");
    // The bar is on top of the street.
    EXPECT_EQ(hub->getChildIndex(*hub->ui->ui_info), hub->numChildren() - 1);
}

TEST_F(HubStreet, EachClickOnTheExchangeOrTheSettingsOpensANewOneOverTheStreet)
{
    auto hub = visit();
    const auto& bar = *hub->ui->ui_info;
    const auto& panels = common::center::PopCenter::getInstance()->panels();
    auto opens = [&](const tkit::ui::controls::QoButton& button, auto* kind) {
        using Panel = std::remove_pointer_t<decltype(kind)>;
        Ref<common::view::panel::BasePanel> before;
        for (int visit = 0; visit < 2; ++visit) {
            click(button);
            host->advance(kPastFadeMs);
            ASSERT_TRUE(std::dynamic_pointer_cast<Panel>(panels.back()));
            EXPECT_NE(panels.back(), before);
            EXPECT_NE(std::find(panels.begin(), panels.end(), hub), panels.end()) << "the street stays underneath";
            before = panels.back();
            std::dynamic_pointer_cast<Panel>(before)->showOut();
            host->advance(kPastFadeMs);
        }
    };
    opens(*bar.btn_add1, static_cast<mirel::panel::money::ChangeMoneyPanel*>(nullptr));
    opens(*bar.btn_setting, static_cast<mirel::panel::setting::SettingPanel*>(nullptr));
}

TEST_F(HubStreet, TheTopUpButtonOnlyEverSaysItIsUnderConstruction)
{
    auto hub = visit();
    const auto money = player().money2();
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(*hub->ui->ui_info->btn_add2);
        host->advance(kPastFadeMs);
        const auto& panels = common::center::PopCenter::getInstance()->panels();
        const auto dialog = std::dynamic_pointer_cast<common::view::alert::YesPanel>(panels.back());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->ui->text_title->text(), "提示");
        EXPECT_EQ(dialog->ui->text_content->text(), "施工中");
        click(*dialog->ui->btn_yes);
        host->advance(kPastFadeMs);
        EXPECT_EQ(common::center::PopCenter::getInstance()->panels().back(), hub);
    }
    EXPECT_EQ(player().money2(), money);
}

TEST_F(HubStreet, AScreenThatCarriedTheBarAndIsDiscardedGivesItBackAlive)
{
    auto hub = visit();
    const auto bar = hub->ui->ui_info;
    auto screen = make<tkit::display::QoSprite>();
    stage->addChild(screen);
    MainPanel::carryStatusBar(*screen);
    EXPECT_EQ(bar->parent(), screen.get());
    MainPanel::returnStatusBar(*screen);
    screen->dispose();
    EXPECT_EQ(bar->parent(), hub.get());
    player().setMoney1(4321);
    Game::sendRoleChangeEvent();
    host->advance(100);
    EXPECT_EQ(bar->text_money1->text(), "4321") << "the bar still hears the record change";

    // A screen that does not hold the bar leaves it where it is.
    auto other = make<tkit::display::QoSprite>();
    MainPanel::returnStatusBar(*other);
    EXPECT_EQ(bar->parent(), hub.get());
}

} // namespace
} // namespace mirel_test
