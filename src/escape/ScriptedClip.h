#pragma once
// An authored clip of the escape game whose frame scripts and button presses are rows of steps: the
// scenes, fail screens, endings and small clips all declare their rows and share one way of running them.

#include "Step.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace escape {

class Document;
class Record;

class ScriptedClip : public runtime::clip::MovieClip {
public:
    // The document timeline that this clip is shown in (the outermost clip); null for a clip alone.
    Document* document() const;
    // The scripted clip that this one is nested in; null when there is none.
    ScriptedClip* scene() const;

    // What the scripts use of the authored content, so that a check can find it there before a player
    // misses it: children on the frame whose script reaches them, and labels of this clip, of the
    // document timeline and of the scene around this clip.
    struct Need {
        enum class Of { Child, Label, DocumentLabel, SceneLabel };
        Of of;
        // The frame for a child; 0 for a label.
        int frame;
        std::string name;
    };
    virtual std::vector<Need> needs() const;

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
    // Listens for clicks on the named child of the current frame; false when there is none.
    bool listen(std::string_view button, const runtime::core::Listener& handler);
    // The instance name of what sent a click; empty when it was no display object.
    static std::string clickedName(const runtime::core::Event& event);

private:
    void arrived();
    void pressed(runtime::core::Event& event);
    void countersShown();

    std::map<int, Steps> frames_;
    std::map<std::string, Steps, std::less<>> buttons_;
};

} // namespace escape
