#pragma once
// The dialog box of the story stage: for each text command it sets the speaker's name plate and runs the
// command's marked-up text (variables, format tags, waits, clears, line breaks, fades, typed plain text),
// then records the line in the engine's history and dispatches "complete".

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"
#include "tkit/display/QoSprite.h"

#include <string>
#include <vector>

namespace reel {

class KodDialogUI;

class KodDialog : public tkit::display::QoSprite {
public:
    static constexpr int kDialogTransTime = 200;

    // Without a skin, the skin component takes a new instance of "ui.KodReelDialogUI".
    explicit KodDialog(runtime::core::Ref<runtime::display::DisplayObject> skin = nullptr);

    // The skin component, the box's only child.
    runtime::core::Ref<KodDialogUI> ui;
    // Used as a stack: element 0 is the text field's own format, the last one formats new text.
    std::vector<runtime::text::TextFormat> textFormat;
    // Milliseconds of the show and hide fades.
    int dialogTransTime = kDialogTransTime;
    // The pieces of the current text and the index of the one being run.
    std::vector<std::string> textExps;
    int expFlag = 0;

    // The "para" of a text command: "charaName", "nameSide", "text".
    void runPara(const runtime::core::Value& para);
    // Runs the marked-up text; "complete" follows its last piece.
    void run(const std::string& text);
    // Appends the text in the top format; an empty text prints nothing.
    void print(const std::string& text);
    // Fades to their end, cancels waits; text, plate and formats stay.
    void stop();
    // Cancels a timed wait, a print step and every listener; a running fade is left to stop.
    void skip();
    // Back to the empty, hidden state.
    void reset();

    // Both also set the character backdrop when the skin has one.
    void setVisible(bool visible) override;
    void setAlpha(double alpha) override;

protected:
    void constructed() override;

private:
    runtime::core::Ref<runtime::display::DisplayObject> givenSkin_;
};

} // namespace reel
