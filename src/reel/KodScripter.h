#pragma once
// The command interpreter of the story stage: runs a script's command list one command after another.
// A command that takes no time is followed at once by the next; one that waits (a text, a click, a time,
// the program) holds the run until its end; after the last command it calls the completion that the
// stage gave it. The commands run in a loop, not by calling one another, so a long run of commands that
// do not wait takes no stack; a wait returns to the loop's caller and its end resumes the loop.

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <cstddef>
#include <string>

namespace runtime::tween {
class Tween;
}

namespace runtime::display {
class DisplayObject;
class KeyboardEvent;
} // namespace runtime::display

namespace reel {

class KodImgLayer;
class KodPara;
class KodSoundChannel;
class KodStage;
using runtime::core::Ref;

class KodScripter : public runtime::core::Object {
public:
    using Completion = runtime::core::Callback<void()>;

    // The layer name of "flash" and "shake" that means the dialog box.
    static constexpr const char* kDialogTarget = "dialog";

    explicit KodScripter(const runtime::core::Ref<KodStage>& stage);

    // The command list of the current run and the index of the command being run.
    runtime::core::Array exps;
    std::size_t expFlag = 0;
    // Called after the last command.
    Completion onComplete;
    // The name of the script whose commands run, as error lines give it.
    std::string scriptName;

    // Ends what an earlier run waits for, then runs the list from the current index (0 after reset); the
    // completion follows its last command.
    void run(runtime::core::Array commands, Completion completion);
    // Ends the command that waits, hides the click marker and runs on; the completion follows the last
    // command. Nothing happens while no command waits.
    void stepEnd();
    // Ends the wait without running on: no click, key, timer or end of text reaches the run any more. The
    // index stays.
    void stop();
    // Stops, then back to index 0 with an empty list.
    void reset();

    // A run has begun and has neither completed nor been stopped.
    bool running() const { return state_ == State::Running; }

private:
    enum class State { Idle, Running, Complete };
    enum class Wait { None, Text, Click, Time, Program };

    // Runs commands from the index until one waits or none is left.
    void runOn();
    // One command; a bad one is skipped with an error line that names the script, the index and the cause.
    void exp(std::size_t index);
    // Carries out one command; a command that waits says so in waiting_.
    void carryOut(const std::string& key, const runtime::core::Value& para);
    // Ends the listeners and the timer of a click or time wait.
    void endWait();

    void setLayer(const runtime::core::Value& para);
    void moveLayer(const runtime::core::Value& para);
    void playSound(const runtime::core::Value& para);
    void stopSound(const runtime::core::Value& para);
    void setSoundVolume(const runtime::core::Value& para);
    void text(const runtime::core::Value& para);
    void top(const runtime::core::Value& para);
    void flash(const runtime::core::Value& para);
    void shake(const runtime::core::Value& para);
    void event(const runtime::core::Value& para);
    void setParas(const runtime::core::Value& para);
    void wait(const runtime::core::Value& para);

    void dialogCompleteHandler();
    void clickOverHandler(runtime::core::Event& event);
    void keyOverHandler(runtime::display::KeyboardEvent& event);
    void timeOverHandler();

    KodStage& theStage() const;
    // The layer or channel the command names; throws when the project has none of that name.
    Ref<KodImgLayer> layerOf(const KodPara& read) const;
    Ref<KodSoundChannel> channelOf(const KodPara& read) const;
    // The named layer, or the dialog box for kDialogTarget.
    Ref<runtime::display::DisplayObject> effectTarget(const KodPara& read) const;

    runtime::core::WeakRef<KodStage> stage_;
    // The pending end of a timed wait.
    Ref<runtime::tween::Tween> timeWait_;
    State state_ = State::Idle;
    Wait waiting_ = Wait::None;
    // Counts runs and stops, so that a loop whose run was stopped or replaced inside a command ends.
    unsigned generation_ = 0;
    // Whether the loop is on the stack: a wait that ends inside its own command leaves the rest to it.
    bool looping_ = false;
};

} // namespace reel
