#pragma once
// An authored clip of the escape game whose frame scripts and button presses are rows of steps: the
// scenes, fail screens, endings and small clips all declare their rows and share one way of running them.

#include "Step.h"

#include "runtime/clip/MovieClip.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace runtime::core {
class Event;
}

namespace escape {

class Document;
class Record;

class ScriptedClip : public runtime::clip::MovieClip {
public:
    // The document timeline that this clip is shown in (the outermost clip); null for a clip alone.
    Document* document() const;
    // The scripted clip that this one is nested in; null when there is none.
    ScriptedClip* scene() const;

    // The frames that carry a script and the buttons that a script attaches, for checks of the content.
    std::vector<int> scriptedFrames() const;
    std::vector<std::string> attachedOn(int frame) const;

protected:
    // The script of a frame, run each time the playhead arrives there; a second row for the same frame
    // runs after the first.
    void at(int frame, Steps steps);
    // What a press of an attached button does.
    void on(std::string_view button, Steps steps);

    // The children exist, then beforeScripts() runs, then registerScripts().
    void constructed() override;
    virtual void beforeScripts() {}
    // Hands every row to the timeline; a clip may add scripts of its own code after calling this.
    virtual void registerScripts();

    void run(const Steps& steps);
    virtual void run(const Step& step);

    // Sets a text field of this clip's current frame; a missing field writes a debug line.
    void setText(std::string_view field, std::string_view text);
    // Adds one listener per button, so that attaching again on a later frame adds nothing.
    void attach(const std::string& button);

private:
    void arrived();
    void pressed(runtime::core::Event& event);
    void countersShown();

    std::map<int, Steps> frames_;
    std::map<std::string, Steps, std::less<>> buttons_;
};

} // namespace escape
