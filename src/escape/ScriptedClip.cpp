/*
 * Runs the rows of steps that a clip declares for its frames and buttons. Frames with a row share
 * the handler arrived(), which finds the row by the current frame; attached buttons share
 * pressed(), which finds it by the button's name. Both end in run(), which works through the row
 * in order and acts on this clip, the scene around it or the document that owns the record.
 * needs() walks the same rows without running them and lists the children and labels they rely on.
 */
#include "ScriptedClip.h"

#include "Document.h"
#include "Record.h"

#include "mobile/RudAne.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace escape {

using runtime::core::Log;
using runtime::display::MouseEvent;

// Climbs to the top and keeps the last match, so with one document inside another the outer one
// wins. The search starts at this clip, so a document can find itself.
Document* ScriptedClip::document() const
{
    Document* found = nullptr;
    for (const runtime::display::DisplayObject* at = this; at != nullptr; at = at->parent()) {
        if (auto* candidate = dynamic_cast<Document*>(const_cast<runtime::display::DisplayObject*>(at))) {
            found = candidate;
        }
    }
    return found;
}

ScriptedClip* ScriptedClip::scene() const
{
    for (auto* at = parent(); at != nullptr; at = at->parent()) {
        if (auto* candidate = dynamic_cast<ScriptedClip*>(at)) {
            return candidate;
        }
    }
    return nullptr;
}

namespace {

// What one step uses; `frame` is where it runs, 0 for a button's press.
void addNeeds(std::vector<ScriptedClip::Need>& needs, const Step& step, int frame)
{
    using Of = ScriptedClip::Need::Of;
    switch (step.kind) {
    case Step::Kind::Attach:
        for (const std::string& button : step.words) {
            needs.push_back({Of::Child, frame, button});
        }
        break;
    case Step::Kind::CountDisplay:
    case Step::Kind::Counters:
        needs.push_back({Of::Child, frame, "fails"});
        needs.push_back({Of::Child, frame, "unique"});
        break;
    case Step::Kind::PlayFrom:
        if (!step.words.empty()) {
            needs.push_back({Of::Label, 0, step.word()});
        }
        break;
    case Step::Kind::DocumentPlays:
    case Step::Kind::DocumentShows:
        needs.push_back({Of::DocumentLabel, 0, step.word()});
        break;
    case Step::Kind::ScenePlays:
        needs.push_back({Of::SceneLabel, 0, step.word()});
        break;
    default:
        break;
    }
}

} // namespace

// For Sequels1_49 this gives two children, sequels on frame 1 and sequelback on frame 2; its
// showFrame presses add nothing.
std::vector<ScriptedClip::Need> ScriptedClip::needs() const
{
    std::vector<Need> needs;
    for (const auto& [frame, steps] : frames_) {
        for (const Step& step : steps) {
            addNeeds(needs, step, frame);
        }
    }
    for (const auto& [button, steps] : buttons_) {
        for (const Step& step : steps) {
            addNeeds(needs, step, 0);
        }
    }
    return needs;
}

void ScriptedClip::at(int frame, Steps steps)
{
    Steps& row = frames_[frame];
    row.insert(row.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
}

// Unlike at(), a second call for the same button replaces the first row.
void ScriptedClip::on(std::string_view button, Steps steps) { buttons_[std::string(button)] = std::move(steps); }

void ScriptedClip::constructed()
{
    MovieClip::constructed();
    // Rows for new frames must be in place before registerScripts() goes through frames_; a frame
    // added after that has no handler and its row does not run.
    beforeScripts();
    registerScripts();
}

void ScriptedClip::registerScripts()
{
    for (const auto& [frame, steps] : frames_) {
        addFrameScript(frame, {this, &ScriptedClip::arrived});
    }
}

void ScriptedClip::arrived()
{
    if (auto row = frames_.find(currentFrame()); row != frames_.end()) {
        run(row->second);
    }
}

void ScriptedClip::pressed(runtime::core::Event& event)
{
    if (auto row = buttons_.find(clickedName(event)); row != buttons_.end()) {
        run(row->second);
    }
}

std::string ScriptedClip::clickedName(const runtime::core::Event& event)
{
    // currentTarget is the child that was listened on, where the target could be something nested
    // inside it with another name.
    const auto* sender = dynamic_cast<const runtime::display::DisplayObject*>(event.currentTarget());
    return sender != nullptr ? sender->name() : std::string();
}

void ScriptedClip::run(const Steps& steps)
{
    // A jump of the document can take this clip off the display; it finishes its steps all the same.
    auto self = shared_from_this();
    // A jump does not end the row, so the order of steps matters. In CellphoneScene_196 a press on
    // presentfail records the fail before it plays from efail, so the counters shown later already
    // include it.
    for (const Step& step : steps) {
        run(step);
    }
}

void ScriptedClip::run(const Step& step)
{
    // Looked up afresh for each step, because an earlier step may have taken the clip out of the
    // document; steps that need the document are then logged and skipped, while the others still
    // run.
    Document* doc = document();
    auto needsDocument = [&] {
        if (doc == nullptr) {
            Log::debug("{} is shown outside the document timeline and cannot reach it", name());
        }
        return doc != nullptr;
    };
    switch (step.kind) {
    case Step::Kind::Stop:
        stop();
        break;
    case Step::Kind::Play:
        play();
        break;
    case Step::Kind::StopAllSounds:
        runtime::audio::Mixer::instance().stopAll();
        break;
    case Step::Kind::Attach:
        for (const std::string& button : step.words) {
            attach(button);
        }
        break;
    case Step::Kind::RecordFail:
        if (needsDocument()) {
            doc->record().recordFail(step.word());
        }
        break;
    case Step::Kind::Award:
        if (needsDocument()) {
            doc->award(step.word(0), step.word(1));
        }
        break;
    // The counters are filled in first, then the check runs: at 17 distinct fails nothing more
    // happens, at 18 with failsach still 0 the award is asked for.
    case Step::Kind::CountDisplay:
        countersShown();
        if (doc != nullptr && doc->record().failsCheckDue()) {
            doc->award(Record::kFailsAchievement, "fails");
        }
        break;
    case Step::Kind::Counters:
        countersShown();
        break;
    case Step::Kind::AdvertRequest:
        mobile::RudAne::getIns().showUnityAdVideo(static_cast<unsigned>(step.number));
        break;
    case Step::Kind::PlayFrom:
        // A label goes before the number: playFrom(2) carries no word and so jumps by frame.
        step.words.empty() ? gotoAndPlay(step.number) : gotoAndPlay(step.word());
        break;
    case Step::Kind::ShowFrame:
        gotoAndStop(step.number);
        break;
    case Step::Kind::DocumentPlays:
        if (needsDocument()) {
            doc->gotoAndPlay(step.word());
        }
        break;
    case Step::Kind::DocumentShows:
        if (needsDocument()) {
            doc->gotoAndStop(step.word());
        }
        break;
    case Step::Kind::ScenePlays:
        if (auto* outer = scene()) {
            outer->gotoAndPlay(step.word());
        } else {
            Log::debug("{} is nested in no scene that could play from {}", name(), step.word());
        }
        break;
    case Step::Kind::Collect:
        if (needsDocument()) {
            doc->collect(step.word(), *this);
        }
        break;
    case Step::Kind::ClearRecord:
        if (needsDocument()) {
            doc->record().clear();
        }
        break;
    case Step::Kind::Trace:
        runtime::core::trace(step.word());
        break;
    }
}

void ScriptedClip::countersShown()
{
    if (Document* doc = document()) {
        setText("fails", doc->record().text(Record::kTotalFails));
        setText("unique", doc->record().text(Record::kUniqueFails));
    }
}

void ScriptedClip::setText(std::string_view field, std::string_view text)
{
    // The cast gives null both for a missing child and for one that is not a text field, so either
    // ends in the debug line.
    if (auto found = std::dynamic_pointer_cast<runtime::text::TextField>(getChildByName(field))) {
        found->setText(text);
    } else {
        Log::debug("{} has no text field {} on frame {}", name(), field, currentFrame());
    }
}

void ScriptedClip::attach(const std::string& button)
{
    // The instance name must match the key given to on(); a button attached without such a row
    // takes the press and does nothing.
    if (!listen(button, {this, &ScriptedClip::pressed})) {
        Log::debug("{} has no button {} on frame {}", name(), button, currentFrame());
    }
}

bool ScriptedClip::listen(std::string_view button, const runtime::core::Listener& handler)
{
    // Searches the children present at the moment of the call, so a button that the timeline
    // places on a later frame has to be attached from that frame's script.
    auto found = getChildByName(button);
    if (found) {
        found->addEventListener(MouseEvent::CLICK, handler);
    }
    return found != nullptr;
}

} // namespace escape
