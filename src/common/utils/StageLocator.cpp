#include "common/utils/StageLocator.h"

#include "common/SysSetting.h"
#include "common/driver/StageDriver.h"
#include "common/utils/mobi/MobiTools.h"
#include "runtime/core/Log.h"
#include "runtime/host/Application.h"

#include <cmath>

namespace common::utils {

using driver::StageDriver;
using runtime::core::Log;

namespace {
double roundHalfUp(double value) { return std::floor(value + 0.5); }
} // namespace

void StageLocator::setPosition(DisplayObject& display, const std::string& h_align, const std::string& v_align)
{
    if (h_align == LEFT) {
        display.setX(FIX[kLeft]);
    } else if (h_align == RIGHT) {
        display.setX(StageDriver::stageWidth() + FIX[kRight]);
    } else if (h_align == CENTER) {
        display.setX(StageDriver::stageWidth() / 2.0);
    }
    if (v_align == TOP) {
        display.setY(FIX[kTop]);
    } else if (v_align == BOTTOM) {
        display.setY(StageDriver::stageHeight() + FIX[kBottom]);
    } else if (v_align == CENTER) {
        display.setY(StageDriver::stageHeight() / 2.0);
    }
}

runtime::geom::Point StageLocator::boundsCorner(const DisplayObject& display)
{
    const auto own = display.getBounds(&display);
    return {own.x * display.scaleX(), own.y * display.scaleY()};
}

runtime::geom::Point StageLocator::boundsMiddle(const DisplayObject& display)
{
    const auto corner = boundsCorner(display);
    return {corner.x + display.width() / 2, corner.y + display.height() / 2};
}

void StageLocator::setFace(DisplayObject& display, const std::string& h_direction, const std::string& v_direction)
{
    if (h_direction == LEFT) {
        display.setX(display.x() - display.width());
    } else if (h_direction == CENTER) {
        display.setX(display.x() - display.width() / 2);
    }
    if (v_direction == UP) {
        display.setY(display.y() - display.height());
    } else if (v_direction == CENTER) {
        display.setY(display.y() - display.height() / 2);
    }
}

void StageLocator::setFloat(DisplayObject& display, double floatX, double floatY)
{
    display.setPosition(display.x() + floatX, display.y() + floatY);
}

void StageLocator::setSide(
    DisplayObject& display, const std::string& h_side, const std::string& v_side, double h_space, double v_space)
{
    std::string hDirection = NONE;
    double hFloat = h_space;
    if (h_side == LEFT) {
        hDirection = RIGHT;
    } else if (h_side == RIGHT) {
        hDirection = LEFT;
        hFloat = -h_space;
    } else if (h_side == CENTER) {
        hDirection = CENTER;
    }
    std::string vDirection = NONE;
    double vFloat = v_space;
    if (v_side == TOP) {
        vDirection = DOWN;
    } else if (v_side == BOTTOM) {
        vDirection = UP;
        vFloat = -v_space;
    } else if (v_side == CENTER) {
        vDirection = CENTER;
    }
    setPosition(display, h_side, v_side);
    setFace(display, hDirection, vDirection);
    setFloat(display, hFloat, vFloat);
    auto bounds = display.getBounds(&display);
    if (h_side != NONE) {
        display.setX(display.x() - bounds.x);
    }
    if (v_side != NONE) {
        display.setY(display.y() - bounds.y);
    }
}

void StageLocator::autoFix()
{
    const double stageW = StageDriver::stageWidth();
    const double stageH = StageDriver::stageHeight();
    auto screen = runtime::host::Application::instance().screenResolution();
    const double ratio =
        mobi::MobiTools::isMobi() ? static_cast<double>(screen.height) / screen.width : stageH / stageW;
    const double stageRatio = stageH / stageW;
    Log::debug("-----自动修正浮动 in:");
    Log::debug("os: {} platform: {}", runtime::host::Application::instance().osName(), SysSetting::platform);
    Log::debug("device ratio: {} screen: {}x{}", ratio, screen.width, screen.height);
    Log::debug("stage ratio: {} stage: {}x{}", stageRatio, stageW, stageH);
    if (ratio > stageRatio) {
        double fh = roundHalfUp((stageW * ratio - stageH) / 2);
        FIX[kTop] = -fh;
        FIX[kBottom] = fh;
        Log::debug("fix top/bottom: {}", fh);
    } else if (ratio < stageRatio) {
        double fw = roundHalfUp((stageH / ratio - stageW) / 2);
        FIX[kRight] = fw;
        FIX[kLeft] = -fw;
        Log::debug("fix right/left: {}", fw);
    }
    Log::debug("-----自动修正end-----");
}

void StageLocator::setStagePanelCenter(DisplayObject& display)
{
    display.setPosition((StageDriver::stageWidth() - oriWidth) / 2.0, (StageDriver::stageHeight() - oriHeight) / 2.0);
}

} // namespace common::utils
