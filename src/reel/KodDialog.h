#pragma once
// The dialog box of the story stage: for each text command it sets the speaker's name plate and runs the
// command's marked-up text (variables, format tags, waits, clears, line breaks, fades, typed plain text),
// then records the line in the engine's history and dispatches "complete".

#include "reel/KodMarkup.h"
#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"
#include "runtime/tween/Tween.h"
#include "tkit/display/QoSprite.h"

#include <cstddef>
#include <string>
#include <vector>

namespace reel {

class KodDialogUI;

class KodDialog : public tkit::display::QoSprite {
public:
    static constexpr int kDialogTransTime = 200;
    // The priority at which the story's click and key waits listen on the root of the display: above its
    // other listeners, whenever those were added, so that the event that ends a wait reaches none of them.
    static constexpr int kWaitPriority = 1000;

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
    // Sets a running fade to its end state and cancels every wait of the text, typing and a piece that a
    // click deferred to the next frame included; text, plate and formats stay.
    void stop();
    // Cancels every wait of the text as stop does; a running fade plays on, and nothing runs after it.
    void skip();
    // Back to the empty, hidden state.
    void reset();

    // Both also set the character backdrop when the skin has one.
    void setVisible(bool visible) override;
    void setAlpha(double alpha) override;

protected:
    void constructed() override;

private:
    // What the piece being run waits for; each handler acts only while its own wait is current, so that
    // nothing of a stopped or skipped text runs on.
    enum class Wait { None, Time, Click, Fade, Typing, JumpedTyping };

    // Runs pieces from expFlag on until one waits, then the end of the text; a loop, so that a long run
    // of pieces that do not wait takes no stack.
    void runPieces();
    // The current piece is done: the next one runs.
    void next();
    // Starts the piece; true when it holds the text until a handler calls next.
    bool exp(const std::string& piece);
    bool runTag(KodMarkup::Tag tag, const std::string& value);
    bool fade(double to);
    bool typeOut(const std::string& text);
    void runComplete();
    // Cancels whatever the current piece waits for, a fade aside.
    void cancelWait();
    // Ends a running fade at its end state.
    void finishFade();
    void pushFormat(const runtime::text::TextFormat& change);
    void popFormat();

    void waitEnd();
    void clickExpHandler(runtime::core::Event& event);
    void printOn();
    void printJumpHandler(runtime::core::Event& event);
    void jumpEnd();
    void fadeEnd();
    void fadeUpdate();

    runtime::core::Ref<runtime::display::DisplayObject> givenSkin_;
    Wait waiting_ = Wait::None;
    // The characters of the piece being typed; those from poolNext_ on are not printed yet.
    std::vector<std::string> pool_;
    std::size_t poolNext_ = 0;
    // The running show or hide fade, and the alpha it goes to.
    runtime::core::Ref<runtime::tween::Tween> transTween_;
    double fadeTo_ = 0;
};

} // namespace reel
