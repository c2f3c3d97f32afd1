#include "mirel/MIRELProject.h"

#include "common/SysSetting.h"
#include "common/center/LoaderCenter.h"
#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/manager/RM.h"
#include "common/net/resource/ConfigLoader.h"
#include "common/view/FF.h"
#include "mirel/Registration.h"
#include "mirel/data/DataCenter.h"
#include "mirel/panel/loading/LoadingPanel.h"
#include "mirel/panel/setting/SoundSwitches.h"
#include "portal/Registration.h"
#include "portal/device/DevicePortal.h"
#include "reel/Registration.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/Paths.h"
#include "tgu/ViewCenter.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/core/Registration.h"
#include "tkit/utils/json/Json.h"

#include <stdexcept>

namespace mirel {

using runtime::core::make;
using runtime::core::Value;
using runtime::display::Stage;

namespace {

constexpr const char* kVersion = "0.1.0";

// The one host of the run, kept while its loads are under way.
Ref<MIRELProject>& running()
{
    static Ref<MIRELProject> host;
    return host;
}

void addOptions(runtime::host::Options& options)
{
    options.addOption("--set", "A game setting KEY=VALUE in place of the settings sheet's (save_mode, api_mode, …)",
        &MIRELProject::addSettingOverride);
}

void startGame(const Ref<Stage>& stage, const runtime::host::Options& /*options*/)
{
    running() = make<MIRELProject>(stage);
    running()->start();
}

} // namespace

void MIRELProject::addSettingOverride(const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw std::invalid_argument("--set takes KEY=VALUE, not \"" + assignment + "\"");
    }
    const std::string text = assignment.substr(equals + 1);
    Value value;
    try {
        value = tkit::utils::json::Json::decode(text);
    } catch (const runtime::core::json::ParseError&) {
        value = Value(text);
    }
    settingOverrides.insert_or_assign(assignment.substr(0, equals), std::move(value));
}

void MIRELProject::applySettingOverrides()
{
    if (settingOverrides.empty()) {
        return;
    }
    common::manager::RM::getInstance();
    const auto resource = common::manager::RM::TXT->getResource(data::DataCenter::kSetting2);
    if (!resource) {
        // The sheets' start-up names the missing sheet.
        return;
    }
    Value sheet = tkit::utils::json::Json::decode(resource->data().toString());
    if (!sheet.isObject()) {
        return;
    }
    for (const auto& [key, value] : settingOverrides) {
        sheet[key] = value;
    }
    resource->setData(Value(tkit::utils::json::Json::encode(sheet)));
}

const runtime::host::Game& MIRELProject::game()
{
    static const runtime::host::Game mirel{
        .name = "mirel",
        .title = "Mirel",
        .version = kVersion,
        .stageWidth = kStageWidth,
        .stageHeight = kStageHeight,
        .frameRate = kFrameRate,
        .icon = "art/icon.png",
        .addOptions = addOptions,
        .start = startGame,
    };
    return mirel;
}

MIRELProject::MIRELProject(Ref<Stage> stage)
    : stage_(std::move(stage))
{
}

void MIRELProject::start()
{
    tkit::utils::core::registerFrameworkClasses();
    reel::registerClasses();
    portal::registerClasses();
    registerClasses();

    // Screens appear only through the pop-up stack; tips and cursors have their layers.
    const auto app = common::center::StartUpCenter::startUp(stage_, true, true, true, false);
    stage_->addChild(app);
    // Only the stage shows: art that reaches past its edges (a figure sliding in, a street wider than the
    // screen) stays out of the surround.
    app->setScrollRect(runtime::geom::Rectangle{0, 0, kStageWidth, kStageHeight});
    // The application layer starts unscaled; a window of any size shows the whole stage in proportion.
    stage_->setScaleMode(Stage::ScaleMode::ShowAll);
    stage_->setAlign(Stage::Align::Center);
    stage_->setColor(kBorderColor);

    serviceHold = make<portal::device::DevicePortal>(stage_, runtime::io::Paths::contentRoot() / kWordFile);

    common::net::resource::ConfigLoader::getInstance()->loadConfig(
        common::SysSetting::configFileSrc, {this, &MIRELProject::configLoaded}, {this, &MIRELProject::failed});
}

void MIRELProject::configLoaded()
{
    // The configuration names the area in the variable tree.
    tkit::utils::Saver::setGlobalSite();
    // The player's sound switches hold from the first note on.
    panel::setting::SoundSwitches::applyStored();
    common::center::LoaderCenter::getInstance()->loadWhenStart(
        {this, &MIRELProject::firstSkinsLoaded}, nullptr, {this, &MIRELProject::failed}, nullptr, false);
}

void MIRELProject::firstSkinsLoaded()
{
    if (auto backdrop = common::view::FF::getMC(kBackdropSymbol)) {
        common::system::AppLayer::app()->LAYER_BG->addChild(backdrop);
        tgu::ViewCenter::getIns()->mapView(kBackdropView, backdrop);
    } else {
        runtime::core::Log::error("Mirel's skins hold no backdrop {}", kBackdropSymbol);
    }
    started_ = true;
    common::center::PopCenter::POP(make<panel::loading::LoadingPanel>());
}

void MIRELProject::failed(runtime::io::ErrorEvent& error)
{
    runtime::core::Log::error("Mirel cannot start: {}", error.text());
}

} // namespace mirel
