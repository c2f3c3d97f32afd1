/*
 * Reacts to the application leaving and regaining the foreground by muting the mixer, throttling
 * the stage and broadcasting pause and resume, and turns a quit request into a repeated exit.
 * init() hooks the handlers up; after that they share state through the members. The foreground
 * frame rate read in init() and the volume stored by bgMode() are what fgMode() puts back.
 */
#include "mobile/android/NE.h"

#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "event/Single.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"

namespace mobile::android {

namespace {

// Kept outside the object because the constructor is public: a second construction must see that a
// first one took place.
bool claimed = false;

void setVolume(double volume)
{
    auto& mixer = runtime::audio::Mixer::instance();
    // The whole transform is read and written back, so its other settings survive a change of
    // volume.
    auto transform = mixer.soundTransform();
    transform.volume = volume;
    mixer.setSoundTransform(transform);
}

} // namespace

NE& NE::getIns()
{
    static const auto instance = runtime::core::make<NE>();
    return *instance;
}

NE::NE()
{
    event::Single::claim(claimed, "NE");
    runtime::core::trace("init NE");
}

void NE::init()
{
    // A repeated call would register the listeners again and, made in the background, would take
    // the background rate for the foreground one.
    if (started_) {
        return;
    }
    auto& application = runtime::host::Application::instance();
    application.addEventListener(runtime::core::Event::DEACTIVATE, {this, &NE::bgMode});
    application.addEventListener(runtime::core::Event::ACTIVATE, {this, &NE::fgMode});
    application.addEventListener(runtime::display::KeyboardEvent::KEY_DOWN, {this, &NE::keyDown});
    auto* stage = runtime::display::Stage::current();
    runtime::core::trace(runtime::core::Event::DEACTIVATE);
    runtime::core::trace(stage != nullptr ? "[object Stage]" : "null");
    foregroundFrameRate_ = stage != nullptr ? stage->frameRate() : 0;
    event::EventBroadcaster::getIns().addEventListener(event::GlobalEvent::QUIT, {this, &NE::quitRequested});
    // Set last, so started() stays false if a registration above throws.
    started_ = true;
}

// Reached from DEACTIVATE and straight from the Home key, so it can run twice in a row. With a
// volume of 0.8, the first run stores 0.8 and mutes; the second finds a stored value and leaves
// it, where reading again would store 0.
void NE::bgMode()
{
    // A second notice in the background must not take the silence for the volume to come back to.
    if (!volumeBeforeBackground_) {
        volumeBeforeBackground_ = runtime::audio::Mixer::instance().soundTransform().volume;
    }
    setVolume(0);
    gamePaused = true;
    try {
        event::EventBroadcaster::getIns().dispatchEvent(event::GlobalEvent(event::GlobalEvent::GAME_PAUSED));
    } catch (...) {
        // A listener's error is the loop's to report; the background sleeps all the same.
        slowDown();
        throw;
    }
    slowDown();
}

void NE::slowDown()
{
    if (auto* stage = runtime::display::Stage::current()) {
        stage->setFrameRate(kBackgroundFrameRate);
        // The rate is read back from the stage, so the log shows what the stage really took.
        runtime::core::trace("---------------------in bgMode--_stage.frameRate-" +
            runtime::core::convert::numberToString(stage->frameRate()));
    }
}

void NE::fgMode()
{
    // Only a return from the background gives back the volume it took; the game's own mute stays.
    if (volumeBeforeBackground_) {
        setVolume(*volumeBeforeBackground_);
        volumeBeforeBackground_.reset();
    }
    gamePaused = false;
    if (auto* stage = runtime::display::Stage::current()) {
        stage->setFrameRate(foregroundFrameRate_);
    }
    // Sent last, so listeners already find the volume, the flag and the frame rate restored.
    event::EventBroadcaster::getIns().dispatchEvent(event::GlobalEvent(event::GlobalEvent::GAME_RESUME));
}

void NE::keyDown(runtime::core::Event& event)
{
    const auto* key = dynamic_cast<runtime::display::KeyboardEvent*>(&event);
    if (key == nullptr) {
        return;
    }
    if (key->keyCode() == runtime::display::Keyboard::HOME) {
        bgMode();
    } else if (key->keyCode() == runtime::display::Keyboard::BACK) {
        runtime::core::trace("BACKSPACE or BACK is pressed");
    }
}

void NE::quitRequested(runtime::core::Event& event) { quitGame(&event); }

void NE::quitGame(runtime::core::Event*)
{
    auto& application = runtime::host::Application::instance();
    // Must be registered before exit(), or a notice sent during that call would be missed.
    application.addEventListener(runtime::core::Event::EXITING, {this, &NE::exiting});
    application.exit();
}

void NE::exiting(runtime::core::Event& event)
{
    // Refuses this exit on every notice, repeated ones included; the timer started below then
    // calls exit() again.
    event.preventDefault();
    // One retry timer, however many exiting notices come.
    if (retrying_) {
        return;
    }
    retrying_ = true;
    auto timer = runtime::core::make<runtime::core::Timer>(kExitRetryMs);
    timer->addEventListener(runtime::core::TimerEvent::TIMER, {this, &NE::exitAgain});
    timer->start();
}

void NE::exitAgain() { runtime::host::Application::instance().exit(); }

} // namespace mobile::android
