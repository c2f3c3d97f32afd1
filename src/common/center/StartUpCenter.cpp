/*
 * Starts the application layer for a host: the stage driver first, then the services asked for,
 * each on its own layer of the shared layer root. The services are reached through a table of
 * functions, so startUp needs only a starter and a layer and does not call the drivers by type.
 * installedServices fills that table once, and services hands out a reference to it.
 */
#include "common/center/StartUpCenter.h"

#include "common/center/PopCenter.h"
#include "common/driver/CursorDriver.h"
#include "common/driver/StageDriver.h"
#include "common/driver/TipDriver.h"
#include "runtime/core/Log.h"

namespace common::center {

namespace {
void start(
    const StartUpCenter::Services::Starter& starter, const Ref<runtime::display::Sprite>& layer, const char* name)
{
    // Calling an empty std::function would throw; the check turns a missing starter into a log
    // line and lets start-up continue.
    if (starter) {
        starter(layer);
    } else {
        runtime::core::Log::debug("StartUpCenter: no {} installed", name);
    }
}

// Each service that is built installs its starter here, one line apiece.
StartUpCenter::Services installedServices()
{
    StartUpCenter::Services services;
    services.popCenter = [](const Ref<runtime::display::Sprite>& layer) { PopCenter::getInstance()->startup(layer); };
    services.tipDriver = [](const Ref<runtime::display::Sprite>& layer) {
        driver::TipDriver::getInstance()->startup(layer);
    };
    services.cursorDriver = [](const Ref<runtime::display::Sprite>& layer) {
        driver::CursorDriver::getInstance()->startup(layer);
    };
    return services;
}
} // namespace

StartUpCenter::Services& StartUpCenter::services()
{
    // Built on the first call and then shared: a starter replaced through the returned reference
    // is the one startUp uses afterwards.
    static Services installed = installedServices();
    return installed;
}

Ref<system::AppLayer> StartUpCenter::startUp(
    const Ref<runtime::display::Stage>& stage, bool popCenter, bool tipDriver, bool cursorDriver, bool showContextMenu)
{
    // A lost graphics context cannot happen to the software renderer: there is nothing to switch on.
    contextMenuShown = showContextMenu;
    driver::StageDriver::startup(stage);
    const auto& app = system::AppLayer::app();
    // The flags are independent: with only popCenter and cursorDriver set, LAYER_PANEL and
    // LAYER_MOUSE get their services and the tip driver is left alone.
    if (popCenter) {
        start(services().popCenter, app->LAYER_PANEL, "PopCenter");
    }
    if (tipDriver) {
        start(services().tipDriver, app->LAYER_TIP, "TipDriver");
    }
    if (cursorDriver) {
        start(services().cursorDriver, app->LAYER_MOUSE, "CursorDriver");
    }
    return app;
}

} // namespace common::center
