/*
 * Static helpers work on one shared stage that startup stores, and the single instance relays that
 * stage's resize events to a table of callbacks. Most helpers reach the stage through installed(),
 * which throws while it is empty, so startup has to run first; setPosition and setCenter return
 * quietly instead. The instance hooks its listener in constructed(), to the stage held at that
 * moment. A resize event and forceStageResize both end in the same run over the table.
 */
#include "common/driver/StageDriver.h"

#include "common/system/AppLayer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/host/Application.h"
#include "tkit/utils/core/Singleton.h"

#include <stdexcept>

namespace common::driver {

using runtime::core::make;
using runtime::geom::Point;

namespace {
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kClear = 0;
} // namespace

void StageDriver::startup(const Ref<Stage>& value)
{
    value->setScaleMode(Stage::ScaleMode::NoScale);
    value->setAlign(Stage::Align::TopLeft);
    stage = value;
}

Stage& StageDriver::installed()
{
    // Asking before start-up is a set-up fault, told as such rather than crashing on the empty stage.
    if (!stage) {
        throw std::logic_error(kNotInstalled);
    }
    return *stage;
}

int StageDriver::stageWidth() { return installed().stageWidth(); }

int StageDriver::stageHeight() { return installed().stageHeight(); }

void StageDriver::setPosition(DisplayObject& target, double relationX, double relationY)
{
    if (!stage) {
        return;
    }
    // On a stage 1000 wide, a target 200 wide with relationX -10 gets 1000 - 200 - 10 = 790, which
    // leaves 10 free at the right. Zero counts as the left or top edge.
    Point point{relationX >= 0 ? relationX : stageWidth() - target.width() + relationX,
        relationY >= 0 ? relationY : stageHeight() - target.height() + relationY};
    // The point is in stage coordinates up to here, while a position is relative to the parent.
    if (target.parent() != nullptr) {
        point = target.parent()->globalToLocal(point);
    }
    target.setPosition(point.x, point.y);
}

void StageDriver::setCenter(DisplayObject& target, bool h, bool v)
{
    if (!stage) {
        return;
    }
    if (h) {
        target.setX(stageWidth() / 2.0);
    }
    if (v) {
        target.setY(stageHeight() / 2.0);
    }
}

void StageDriver::keepInStage(DisplayObject& target, double space)
{
    // Right and bottom are corrected before left and top, so a target too large for the stage
    // keeps its left and top edges in view: 500 wide on a stage of 400 with space 10, x first
    // becomes -110 and then 10.
    if (target.x() + target.width() > stageWidth() - space) {
        target.setX(stageWidth() - target.width() - space);
    }
    if (target.y() + target.height() > stageHeight() - space) {
        target.setY(stageHeight() - target.height() - space);
    }
    if (target.x() < space) {
        target.setX(space);
    }
    if (target.y() < space) {
        target.setY(space);
    }
}

bool StageDriver::isInScreen(const DisplayObject& obj)
{
    auto bounds = obj.getBounds(&obj).offset(obj.x(), obj.y());
    // The comparisons are strict, so an object that only touches an edge still counts as inside.
    return !(
        bounds.x > stageWidth() || bounds.x < -bounds.width || bounds.y > stageHeight() || bounds.y < -bounds.height);
}

void StageDriver::autoScaleMode()
{
    installed().setScaleMode(Stage::ScaleMode::ShowAll);
    auto screen = runtime::host::Application::instance().screenResolution();
    double screenRatio = static_cast<double>(screen.width) / screen.height;
    double stageRatio = static_cast<double>(stageWidth()) / stageHeight();
    // A screen of 1920 × 1080 (1.78) is wider in shape than a stage of 1000 × 600 (1.67) and gives
    // Bottom; one of 1024 × 768 (1.33) gives Left.
    stage->setAlign(screenRatio >= stageRatio ? Stage::Align::Bottom : Stage::Align::Left);
}

void StageDriver::nonScaleMode() { installed().setScaleMode(Stage::ScaleMode::NoScale); }

void StageDriver::buildScreenOutShadow()
{
    auto data = make<runtime::display::BitmapData>(
        stageWidth() + 2 * kShadowSide, stageHeight() + 2 * kShadowTop, true, kOpaqueBlack);
    data->fillRect(
        {kShadowSide, kShadowTop, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())}, kClear);
    auto shadow = make<runtime::display::Bitmap>(data);
    // Shifted back by the border, so that the cleared middle lies exactly over the stage.
    shadow->setPosition(-kShadowSide, -kShadowTop);
    system::AppLayer::app()->LAYER_MOUSE->addChild(shadow);
}

void StageDriver::openFullScreen() { installed().setDisplayState(Stage::DisplayState::FullScreen); }

void StageDriver::closeFullScreen() { installed().setDisplayState(Stage::DisplayState::Normal); }

void StageDriver::autoFullScreen()
{
    if (installed().displayState() == Stage::DisplayState::Normal) {
        openFullScreen();
    } else {
        closeFullScreen();
    }
}

Ref<StageDriver> StageDriver::getInstance() { return tkit::utils::core::Singleton::getInstanceOrCreate<StageDriver>(); }

void StageDriver::constructed()
{
    Object::constructed();
    if (!stage) {
        throw std::logic_error(kNotInstalled);
    }
    stage->addEventListener(runtime::core::Event::RESIZE, {this, &StageDriver::onResize});
}

void StageDriver::regist(const Function& func, bool runWhenRegister)
{
    _stageDic.remove(func);
    _stageDic.add(func);
    if (runWhenRegister) {
        func();
    }
}

void StageDriver::remove(const Function& func) { _stageDic.remove(func); }

void StageDriver::forceStageResize() { _stageDic.callAll(); }

void StageDriver::onResize(runtime::core::Event& /*event*/) { forceStageResize(); }

} // namespace common::driver
