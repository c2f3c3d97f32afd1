#include "mirel/panel/loading/LoadingPanel.h"

#include "common/center/LoaderCenter.h"
#include "common/center/PopCenter.h"
#include "common/event/PanelEvent.h"
#include "mirel/MIRELProject.h"
#include "mirel/data/DataCenter.h"
#include "mirel/panel/start/StartPanel.h"
#include "reel/KodReel.h"
#include "runtime/core/Convert.h"
#include "runtime/io/ErrorEvent.h"

namespace mirel::panel::loading {

using runtime::core::make;

namespace {
constexpr double kPercent = 100;
} // namespace

LoadingPanel::LoadingPanel() { buffMode = false; }

void LoadingPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<LoadingPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    // The skin draws its bar full; nothing is loaded yet.
    ui->bar_loading->setValue(0, 1, 0, false);
    startLoading();
}

void LoadingPanel::startLoading()
{
    loader = common::center::LoaderCenter::getInstance()->loadTeam(kTeam, {this, &LoadingPanel::completeHandler},
        {this, &LoadingPanel::progressHandler}, {this, &LoadingPanel::errorHandler});
}

std::string LoadingPanel::progressText(int filesLoaded, int filesTotal, double bytesLoaded, double bytesTotal)
{
    // A file whose size is not known yet has loaded nothing of it that could be shown.
    const double percent = bytesTotal > 0 ? kPercent * (bytesLoaded / bytesTotal) : 0;
    return "正在加载(" + std::to_string(filesLoaded) + "/" + std::to_string(filesTotal) + ") " +
        runtime::core::convert::numberToString(percent) + "%";
}

void LoadingPanel::progressHandler()
{
    ui->text_loading->setText(
        progressText(loader->filesLoaded(), loader->filesTotal(), loader->bytesLoaded(), loader->bytesTotal()));
    ui->bar_loading->setValue(loader->bytesLoaded(), loader->bytesTotal(), 0, true);
}

void LoadingPanel::completeHandler()
{
    ui->text_loading->setText(kProcessing);
    if (stage() == nullptr) {
        // A team loaded before completes inside the construction, before the screen is shown; leaving then
        // would be undone by the showing, so the rest waits until the screen is in.
        addEventListener(common::event::PanelEvent::SHOW_IN_END, {this, &LoadingPanel::shownHandler});
        return;
    }
    finish();
}

void LoadingPanel::shownHandler()
{
    removeEventListener(common::event::PanelEvent::SHOW_IN_END, {this, &LoadingPanel::shownHandler});
    finish();
}

void LoadingPanel::finish()
{
    MIRELProject::applySettingOverrides();
    data::DataCenter::getIns()->startUp();
    reel::KodReel::getIns()->startUp();
    // Kept through the hand-over: the fade that disposes the screen may end inside it.
    const Ref<LoadingPanel> keep = self<LoadingPanel>();
    showOut();
    showTitle();
}

void LoadingPanel::errorHandler(runtime::io::ErrorEvent& /*event*/) { ui->text_loading->setHtmlText(kFailed); }

void LoadingPanel::showTitle() { common::center::PopCenter::POP(start::StartPanel::getIns()); }

} // namespace mirel::panel::loading
