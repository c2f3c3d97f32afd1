/*
 * Drives the story engine through a chain of callbacks. open() reads the skins, starts the
 * application layer and begins loading the project files; projectLoaded() starts the engine, fills
 * in the variables and calls prepare(); prepared() then starts the script. The state follows this
 * chain from Loading through Preparing and Playing to Complete, or to Failed when the skins, the
 * project files or the engine's start-up fail. restart() and skip() look at the state first, so
 * they do nothing in a phase that cannot take them.
 */
#include "StoryPlayer.h"

#include "common/center/LoaderCenter.h"
#include "common/center/ParaCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/manager/RM.h"
#include "common/net/resource/ResourceVo.h"
#include "reel/KodDialog.h"
#include "reel/KodDialogUI.h"
#include "reel/KodReel.h"
#include "reel/Registration.h"
#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/io/ErrorEvent.h"
#include "tkit/utils/core/Registration.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace storyview {

namespace fs = std::filesystem;
using common::net::resource::ResourceVo;
using runtime::core::make;
using runtime::core::Ref;

// Only stores its arguments; nothing is read until open().
StoryPlayer::StoryPlayer(Ref<runtime::display::Stage> stage, fs::path content, std::string script, Settings settings)
    : stage_(std::move(stage))
    , content_(std::move(content))
    , script_(std::move(script))
    , settings_(std::move(settings))
{
}

bool StoryPlayer::open()
{
    tkit::utils::core::registerFrameworkClasses();
    reel::registerClasses();
    std::vector<fs::path> skins;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the start goes on without skins.
    for (const auto& entry : fs::directory_iterator(content_ / kSkinFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".clip") {
            skins.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the skins load in the same order on every run.
    std::sort(skins.begin(), skins.end());
    try {
        for (const fs::path& skin : skins) {
            runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), skin, content_);
        }
    } catch (const runtime::clip::ClipError& thrown) {
        runtime::core::Log::error("storyview: {}", thrown.what());
        state_ = State::Failed;
        return false;
    }
    common::center::StartUpCenter::startUp(stage_);
    // The application layer starts unscaled; a viewer's window shows the whole stage in proportion.
    stage_->setScaleMode(runtime::display::Stage::ScaleMode::ShowAll);
    stage_->setAlign(runtime::display::Stage::Align::Center);
    // Above the story's own waits, which keep the key that ends one from the root's other listeners.
    stage_->addEventListener(runtime::display::KeyboardEvent::KEY_UP, {this, &StoryPlayer::keyUp}, false,
        reel::KodDialog::kWaitPriority + 1);
    common::center::LoaderCenter::ResourceLoader::ResourceList list{
        make<ResourceVo>(kProjectSrc), make<ResourceVo>(kFileListSrc)};
    // open() returns while this load is pending, so true means only that the loads have begun. A
    // later failure shows in state().
    common::center::LoaderCenter::getInstance()->load(
        list, {this, &StoryPlayer::projectLoaded}, nullptr, {this, &StoryPlayer::loadFailed});
    return true;
}

void StoryPlayer::loadFailed(runtime::io::ErrorEvent& event)
{
    runtime::core::Log::error("storyview: the story project or its file list cannot be loaded: {}", event.text());
    state_ = State::Failed;
}

void StoryPlayer::projectLoaded()
{
    const Ref<reel::KodReel> reel = reel::KodReel::getIns();
    try {
        reel->startUp();
    } catch (const std::exception& thrown) {
        runtime::core::Log::error("storyview: the story engine does not start: {}", thrown.what());
        state_ = State::Failed;
        return;
    }
    // After the start-up, which empties the engine's own settings ("kr.").
    common::center::ParaCenter::setValue("nvzhuName", runtime::core::Value(kHeroineName), false);
    common::center::ParaCenter::setValue("jinglingName", runtime::core::Value(kSpriteName), false);
    // Applied after the two default names, so a setting with the same name replaces the default.
    // Text that converts to a number is stored as one: "12" becomes 12, while "Lily" gives NaN and
    // stays text.
    for (const auto& [name, text] : settings_) {
        const double number = runtime::core::Value(text).toNumber();
        common::center::ParaCenter::setValue(
            name, std::isnan(number) ? runtime::core::Value(text) : runtime::core::Value(number), false);
    }
    // Done here and not in prepare(), which runs again at each restart and would repeat it.
    reel->stage->addEventListener(runtime::core::Event::COMPLETE, {this, &StoryPlayer::completed});
    stage_->addChild(reel->stage);
    prepare();
}

void StoryPlayer::prepare()
{
    state_ = State::Preparing;
    // Read afresh, so that an edited script shows when it is played again.
    common::manager::RM::getInstance();
    // The stored text has to go before the script is prepared, or the old copy could be played
    // again.
    common::manager::RM::TXT->remove(script_);
    reel::KodReel::getIns()->prepareScript(script_, {this, &StoryPlayer::prepared});
}

void StoryPlayer::prepared()
{
    reel::KodReel::getIns()->startScript();
    startedAt_ = runtime::core::Clock::now();
    // The state is tested again because startScript() may already have changed it: a story that
    // completes during that call must stay Complete.
    if (state_ == State::Preparing) {
        state_ = State::Playing;
    }
}

void StoryPlayer::completed(runtime::core::Event& /*event*/)
{
    state_ = State::Complete;
    runtime::core::Log::debug("storyview: {} is complete", script_);
}

void StoryPlayer::restart()
{
    // Ignored while Preparing, so a second preparation cannot begin while one is pending, and
    // after Failed, when the engine may not have started.
    if (state_ == State::Playing || state_ == State::Complete) {
        // The running story is stopped before its script is dropped and prepared again.
        reel::KodReel::getIns()->stage->stop();
        prepare();
    }
}

void StoryPlayer::skip()
{
    if (state_ == State::Playing) {
        reel::KodReel::getIns()->stage->skip();
    }
}

bool StoryPlayer::waitsForClick() const
{
    // Outside Playing the dialog is not looked at, so this can be asked at any time, even before
    // the engine has started.
    if (state_ != State::Playing) {
        return false;
    }
    const Ref<reel::KodStage>& stage = reel::KodReel::getIns()->stage;
    const auto& marker = stage->dialog->ui->mc_click;
    // The marker may be null, which counts as not waiting.
    return marker && marker->visible();
}

void StoryPlayer::keyUp(runtime::display::KeyboardEvent& event)
{
    // Both actions check the state themselves, so keys pressed too early have no effect.
    if (event.keyCode() == runtime::display::Keyboard::ESCAPE) {
        skip();
    } else if (event.keyCode() == runtime::display::Keyboard::letter('R')) {
        restart();
    }
}

} // namespace storyview
