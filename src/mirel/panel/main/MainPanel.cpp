#include "mirel/panel/main/MainPanel.h"

#include "common/center/PopCenter.h"
#include "common/center/SoundCenter.h"
#include "common/driver/StageDriver.h"
#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/card/CardListPanel.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/dress/DressPanel.h"
#include "mirel/panel/mall/MallPanel.h"
#include "mirel/view/GuideMovie.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/utils/Counter.h"
#include "tkit/utils/Filter.h"

#include <cmath>

namespace mirel::panel::main {

using common::driver::StageDriver;
using runtime::core::make;
using runtime::core::Value;
using tkit::driver::EnterFrameDriver;
using tkit::utils::Counter;
using tkit::utils::Filter;

void MainPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<MainPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
}

void MainPanel::init()
{
    EnterFrameDriver::getInstance()->regist({this, &MainPanel::movefix});
    common::center::SoundCenter::getInstance()->bgmPlay(kMusic);
    // The bar sits on the skin at the place it keeps on every screen; over the hub it goes on top.
    carryStatusBar(*this);
    ui->ui_info->btn_card->setTip(kCardTip);
    ui->ui_info->btn_card->onClick({this, &MainPanel::cardHandler});
    const auto& builds = ui->mc_front;
    builds->btn_company->onClick({this, &MainPanel::companyHandler});
    builds->btn_mall->onClick({this, &MainPanel::mallHandler});
    builds->btn_home->onClick({this, &MainPanel::homeHandler});
    tutorialChecks();
}

void MainPanel::carryStatusBar(runtime::display::DisplayObjectContainer& screen)
{
    screen.addChild(getIns()->ui->ui_info);
}

void MainPanel::returnStatusBar(runtime::display::DisplayObjectContainer& screen)
{
    const auto hub = getIns();
    const auto& bar = hub->ui->ui_info;
    if (bar->parent() == &screen) {
        hub->addChild(bar);
    }
}

void MainPanel::reset() { EnterFrameDriver::getInstance()->remove({this, &MainPanel::movefix}); }

void MainPanel::companyHandler()
{
    showOut();
    common::center::PopCenter::POP(company::CompanyPanel::getIns());
}

void MainPanel::mallHandler()
{
    showOut();
    common::center::PopCenter::POP(mall::MallPanel::getIns());
}

void MainPanel::homeHandler()
{
    showOut();
    auto room = dress::DressPanel::getIns();
    room->mode = dress::DressPanel::kFree;
    room->buildView();
    common::center::PopCenter::POP(room);
}

void MainPanel::cardHandler() { card::CardListPanel::getIns()->popInWith(getIns()); }

std::array<double, 2> MainPanel::layerPosition(const Range& range, double x, double y, double w, double h)
{
    return {
        Counter::getAreaByArea(range[0], range[1], 0, w, x), Counter::getAreaByArea(range[2], range[3], 0, h, h - y)};
}

int MainPanel::lightFrame(const LightRange& range, double x, double w)
{
    return static_cast<int>(std::floor(Counter::getAreaByArea(range[0], range[1], 0, w, x) + 0.5));
}

void MainPanel::movefix()
{
    const auto& stage = StageDriver::stage;
    const double w = StageDriver::stageWidth();
    const double h = StageDriver::stageHeight();
    // A tutorial clip rings the doors where they stand with the pointer in the middle: while one is on the
    // street, the street holds that place, so that a door the player reaches for stays inside its ring.
    const bool held = tutorialShown();
    const double x = held ? w / 2 : stage->mouseX();
    const double y = held ? h / 2 : stage->mouseY();
    auto place = [&](runtime::display::DisplayObject& layer, const Range& range) {
        const auto [lx, ly] = layerPosition(range, x, y, w, h);
        layer.setX(lx);
        layer.setY(ly);
    };
    place(*ui->mc_front, arrFront);
    place(*ui->mc_mid, arrMid);
    place(*ui->mc_back, arrBack);
    place(*ui->mc_sky, arrSky);
    ui->mc_light->gotoAndStop(lightFrame(arrLight, x, w));
}

bool MainPanel::tutorialShown() const
{
    for (int i = 0; i < numChildren(); ++i) {
        if (std::dynamic_pointer_cast<view::GuideMovie>(getChildAt(i))) {
            return true;
        }
    }
    return false;
}

void MainPanel::tutorialChecks()
{
    element::MasterVo& player = *Game::currentMaster();
    const auto& builds = *ui->mc_front;
    guideDoor(player, kGuideCompany, kGuideAfterCompany, *builds.btn_company);
    // The home's step is tested before the mall's, so the visit that moves on from the mall's step does not
    // show the home's clip as well; that comes at the next visit.
    guideDoor(player, kGuideHome, kGuideAfterHome, *builds.btn_home);
    guideDoor(player, kGuideMall, kGuideHome, *builds.btn_mall);

    if (!player.spFlag.isObject()) {
        player.spFlag = Value::object();
    }
    const std::string flag = std::to_string(kCardFlag);
    if (!player.spFlag[flag].toBoolean() && Game::getCardNum() >= 1) {
        addChild(make<view::GuideMovie>(Value(kCardFlag)));
        player.spFlag[flag] = Value(true);
    }
}

void MainPanel::guideDoor(
    element::MasterVo& player, double step, double nextStep, runtime::display::DisplayObject& door)
{
    if (player.guide != step) {
        Filter::clean(door);
        return;
    }
    Filter::lightBorder(door, kGlowColor, kGlowLength);
    addChild(make<view::GuideMovie>(Value(step)));
    player.guide = nextStep;
}

} // namespace mirel::panel::main
