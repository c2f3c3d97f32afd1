/*
 * Carries out a story's command list one command after another. runOn loops from expFlag, exp runs
 * a single command and turns its exceptions into an error line, and a command that has to hold the
 * story sets waiting_, which ends the loop. The event, dialog and timer handlers call stepEnd,
 * which clears the wait, moves the index on and enters the loop again. stop raises generation_,
 * and a loop or command of an earlier run still on the call stack sees by it that its run is over.
 */
#include "reel/KodScripter.h"

#include "common/center/ParaCenter.h"
#include "common/driver/StageDriver.h"
#include "common/effect/effects/FlashEffect.h"
#include "common/effect/effects/ShakeEffect.h"
#include "reel/KodDialogUI.h"
#include "reel/KodPara.h"
#include "reel/KodStage.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/tween/Tween.h"
#include "tkit/TkitSetting.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/debug/CT.h"
#include "tkit/utils/json/Json.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace reel {

using runtime::core::Array;
using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::display::KeyboardEvent;
using tkit::event::MobiEvent;

namespace {

using Command = void (KodScripter::*)(const Value&);

// The types of "wait" that hold until the stage's continuePlay, and until a click or a Space release.
constexpr std::string_view kProgramWait = "program";
constexpr std::string_view kClickWait = "click";
constexpr double kMsPerSecond = 1000;

// A key or type that is not a text reads as empty and so matches no command and no named wait.
std::string textOf(const Value& value) { return value.isString() ? value.asString() : std::string(); }

// What a command names, found; throws saying what the project lacks.
template <class T>
Ref<T> defined(Ref<T> found, std::string_view kind, const std::string& name)
{
    if (!found) {
        throw std::invalid_argument("the project has no " + std::string(kind) + " \"" + name + "\"");
    }
    return found;
}

} // namespace

KodScripter::KodScripter(const Ref<KodStage>& stage)
    : stage_(stage)
{
}

// The returned reference does not keep the stage alive; the Ref taken here ends with the call.
KodStage& KodScripter::theStage() const
{
    Ref<KodStage> stage = stage_.lock();
    if (!stage) {
        throw std::logic_error("the story interpreter has lost its stage");
    }
    return *stage;
}

// Neither this nor stop touches expFlag, so the run begins at the index it holds; reset is what
// puts it back to 0.
void KodScripter::run(Array commands, Completion completion)
{
    stop();
    exps = std::move(commands);
    onComplete = std::move(completion);
    state_ = State::Running;
    runOn();
}

void KodScripter::stepEnd()
{
    // A second or late call finds no wait and returns, so one wait moves the index on only once.
    if (waiting_ == Wait::None) {
        return;
    }
    endWait();
    waiting_ = Wait::None;
    if (theStage().dialog) {
        theStage().dialog->ui->hideClick();
    }
    ++expFlag;
    // When the wait ended inside its own command, the loop that called the command is still
    // running and goes on by itself; entering it again here would nest one loop for each such
    // command.
    if (!looping_) {
        runOn();
    }
}

void KodScripter::runOn()
{
    const unsigned generation = generation_;
    // A command may start another run, which enters this function again from within the loop. The
    // former value is put back so that the inner call does not clear the flag while the outer loop
    // is still on the stack.
    const bool outer = looping_;
    looping_ = true;
    while (generation == generation_ && waiting_ == Wait::None && expFlag < exps.size()) {
        const std::size_t index = expFlag;
        exp(index);
        // A wait that ended inside its own command has moved the index on already.
        if (generation == generation_ && waiting_ == Wait::None && expFlag == index) {
            ++expFlag;
        }
    }
    looping_ = outer;
    // An empty list completes here at once. The state test keeps a run that is complete or stopped
    // from reporting again.
    if (generation == generation_ && waiting_ == Wait::None && state_ == State::Running && expFlag >= exps.size()) {
        state_ = State::Complete;
        // A copy, because the completion may call run, which replaces onComplete while it is being
        // carried out.
        Completion complete = onComplete;
        complete();
    }
}

void KodScripter::exp(std::size_t index)
{
    // A copy: the command may start another run, which replaces the list.
    const Value command = exps[index];
    if (tkit::TkitSetting::traceMode) {
        tkit::utils::debug::CT::trace(std::to_string(index) + ":" + tkit::utils::json::Json::encode(command));
    }
    const std::string key = textOf(command["key"]);
    const unsigned generation = generation_;
    try {
        carryOut(key, command["para"]);
    } catch (const std::exception& error) {
        runtime::core::Log::error("story script {}, command {} ({}) skipped: {}", scriptName, index, key, error.what());
        // A command can fail after it has set its wait, as text does when runPara throws. Nothing
        // would end that wait, so it is dropped and the loop goes on to the next command. With
        // another generation the wait belongs to a newer run and is left alone.
        if (generation == generation_ && waiting_ != Wait::None) {
            endWait();
            waiting_ = Wait::None;
        }
    }
}

void KodScripter::carryOut(const std::string& key, const Value& para)
{
    static const std::unordered_map<std::string_view, Command> kCommands{
        {"setLayer", &KodScripter::setLayer},
        {"moveLayer", &KodScripter::moveLayer},
        {"playSound", &KodScripter::playSound},
        {"stopSound", &KodScripter::stopSound},
        {"setSoundVolume", &KodScripter::setSoundVolume},
        {"text", &KodScripter::text},
        {"top", &KodScripter::top},
        {"flash", &KodScripter::flash},
        {"shake", &KodScripter::shake},
        {"event", &KodScripter::event},
        {"para", &KodScripter::setParas},
        {"wait", &KodScripter::wait},
    };
    // "tag", the empty key and every key not listed do nothing.
    const auto command = kCommands.find(key);
    if (command != kCommands.end()) {
        (this->*command->second)(para);
    }
}

// Ends the current run without calling its completion. The list and the index are kept.
void KodScripter::stop()
{
    endWait();
    waiting_ = Wait::None;
    state_ = State::Idle;
    ++generation_;
    // The stage is locked here and not fetched with theStage, so stopping does not throw when the
    // stage is already gone.
    if (Ref<KodStage> stage = stage_.lock(); stage && stage->dialog) {
        stage->dialog->removeEventListener(Event::COMPLETE, {this, &KodScripter::dialogCompleteHandler});
    }
}

void KodScripter::reset()
{
    stop();
    expFlag = 0;
    exps.clear();
}

// Clears up after every kind of wait alike, so callers need not know which one was on. waiting_ is
// left for the caller to reset.
void KodScripter::endWait()
{
    if (const Ref<runtime::display::Stage>& root = common::driver::StageDriver::stage) {
        root->removeEventListener(MobiEvent::CLICK(), {this, &KodScripter::clickOverHandler});
        root->removeEventListener(KeyboardEvent::KEY_UP, {this, &KodScripter::keyOverHandler});
    }
    if (timeWait_) {
        timeWait_->kill();
        timeWait_ = nullptr;
    }
}

// An unknown name throws, which exp turns into one error line and a skipped command.
Ref<KodImgLayer> KodScripter::layerOf(const KodPara& read) const
{
    const std::string name = read.text("layer");
    return defined(theStage().getLayer(name), "image layer", name);
}

Ref<KodSoundChannel> KodScripter::channelOf(const KodPara& read) const
{
    const std::string name = read.text("channel");
    return defined(theStage().getChannel(name), "sound channel", name);
}

void KodScripter::setLayer(const Value& para) { layerOf(KodPara(para))->setImg(para); }

void KodScripter::moveLayer(const Value& para) { layerOf(KodPara(para))->moveImg(para); }

void KodScripter::playSound(const Value& para) { channelOf(KodPara(para))->play(para); }

void KodScripter::stopSound(const Value& para) { channelOf(KodPara(para))->stop(); }

void KodScripter::setSoundVolume(const Value& para) { channelOf(KodPara(para))->setVolume(para); }

void KodScripter::text(const Value& para)
{
    // Read only for its check: a command without a text throws before the listener is added or the
    // wait begins.
    KodPara(para).text("text");
    const Ref<KodDialog>& dialog = theStage().dialog;
    // The listener stays for the later texts of the run; only stop takes it off.
    dialog->addEventListener(Event::COMPLETE, {this, &KodScripter::dialogCompleteHandler});
    // Set before runPara, because the dialog may complete during that call, and
    // dialogCompleteHandler ignores a completion while no text is waited for.
    waiting_ = Wait::Text;
    dialog->runPara(para);
}

void KodScripter::top(const Value& para)
{
    const Ref<KodImgLayer> layer = layerOf(KodPara(para));
    if (runtime::display::DisplayObjectContainer* parent = layer->parent()) {
        // The last index is drawn on top: with five children the layer moves to index 4. A layer
        // without a parent is left as it is.
        parent->setChildIndex(*layer, parent->numChildren() - 1);
    }
}

// The dialog's reserved name is compared first, so an image layer of the same name cannot be
// reached here.
Ref<runtime::display::DisplayObject> KodScripter::effectTarget(const KodPara& read) const
{
    if (read.text("layer") == kDialogTarget) {
        return theStage().dialog;
    }
    return layerOf(read);
}

void KodScripter::flash(const Value& para)
{
    const KodPara read(para);
    const double time = read.number("time");
    const std::uint32_t color = read.color("color");
    const Ref<runtime::display::DisplayObject> target = effectTarget(read);
    // The flash ends on the plain colours; a darkened layer takes its brightness back then.
    common::effect::BaseEffect::Complete restore;
    // The cast gives nothing for the dialog, which then flashes without a restore step.
    if (auto layer = runtime::core::cast<KodImgLayer>(target)) {
        restore = {layer.get(), &KodImgLayer::restoreBright};
    }
    make<common::effect::effects::FlashEffect>(time, color)->startEffect(target, restore);
}

// All numbers and the target are read before the effect starts, so a bad parameter leaves the
// picture still.
void KodScripter::shake(const Value& para)
{
    const KodPara read(para);
    const double x = read.number("x");
    const double y = read.number("y");
    const double damping = read.number("d");
    make<common::effect::effects::ShakeEffect>(x, y, damping)->startEffect(effectTarget(read));
}

// The story does not wait for an answer; a script that needs one follows this with a "wait"
// command.
void KodScripter::event(const Value& para)
{
    const KodPara read(para);
    tkit::event::QoEvent event(read.text("event"), read.get("eventData"));
    theStage().dispatchEvent(event);
}

void KodScripter::setParas(const Value& para)
{
    const Value& paras = KodPara(para).get("paras");
    Array entries;
    if (paras.isArray()) {
        entries = paras.asArray();
    } else if (paras.isObject()) {
        // The member names of an object are not used; each entry names its variable by its own
        // "key", just as in a list.
        for (const auto& [name, entry] : paras.asObject()) {
            entries.push_back(entry);
        }
    } else {
        throw std::invalid_argument("parameter \"paras\" is neither a list nor an object");
    }
    // Every entry is checked before any is set, so that a bad one leaves the variables as they were.
    std::vector<std::pair<std::string, Value>> settings;
    for (const Value& entry : entries) {
        const std::string name = KodPara(entry).text("key");
        if (!entry.has("value")) {
            throw std::invalid_argument("the entry of \"" + name + "\" has no \"value\"");
        }
        settings.emplace_back(name, entry["value"]);
    }
    // Set in the order of the entries, so of two with the same key the later one is written last.
    for (const auto& [name, value] : settings) {
        common::center::ParaCenter::setValue(name, value);
    }
}

// Holds by the type first; any other type, or none, is taken as a wait for a time.
void KodScripter::wait(const Value& para)
{
    const std::string type = textOf(para["type"]);
    if (type == kProgramWait) {
        // Nothing is registered here, so this wait ends only by a stepEnd from outside or by stop.
        waiting_ = Wait::Program;
        return;
    }
    if (type == kClickWait) {
        const Ref<runtime::display::Stage>& root = common::driver::StageDriver::stage;
        // Checked before showClick, so a failure leaves no click sign on the dialog.
        if (!root) {
            throw std::logic_error("there is no stage to hear a click");
        }
        theStage().dialog->ui->showClick();
        root->addEventListener(
            MobiEvent::CLICK(), {this, &KodScripter::clickOverHandler}, false, KodDialog::kWaitPriority);
        root->addEventListener(
            KeyboardEvent::KEY_UP, {this, &KodScripter::keyOverHandler}, false, KodDialog::kWaitPriority);
        waiting_ = Wait::Click;
        return;
    }
    const double time = para["time"].toNumber();
    // Zero, a negative time and NaN all fail this test; the command then sets no wait and the next
    // one follows at once.
    if (time > 0) {
        // On the frame pulse, as moves are: a move as long as the wait has landed when the wait ends.
        const double seconds = runtime::core::convert::clampToInt32(time) / kMsPerSecond;
        // The time is in milliseconds: 1500 makes a delay of 1.5 seconds. The call is kept so that
        // endWait can kill it when the run is stopped early.
        timeWait_ = runtime::tween::Tween::delayedCall(seconds, {this, &KodScripter::timeOverHandler});
        waiting_ = Wait::Time;
    }
}

void KodScripter::dialogCompleteHandler()
{
    // The listener outlasts a single text, so a completion that comes during another kind of wait
    // must not end that wait.
    if (waiting_ == Wait::Text) {
        stepEnd();
    }
}

void KodScripter::clickOverHandler(Event& event)
{
    if (waiting_ == Wait::Click) {
        // Stopped before stepEnd runs the next commands, so the click that ends the wait is not
        // also taken by listeners after this one.
        event.stopImmediatePropagation();
        stepEnd();
    }
}

void KodScripter::keyOverHandler(KeyboardEvent& event)
{
    // Other keys pass on to later listeners, and the wait continues.
    if (waiting_ == Wait::Click && event.keyCode() == runtime::display::Keyboard::SPACE) {
        event.stopImmediatePropagation();
        stepEnd();
    }
}

void KodScripter::timeOverHandler()
{
    if (waiting_ == Wait::Time) {
        stepEnd();
    }
}

} // namespace reel
