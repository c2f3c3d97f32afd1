#pragma once
// The story log: the dialogue of the task's story, speaker by speaker in script order, in a list the
// player drags or scrolls, so that what the client asked for can be read again while dressing. A new
// one is built for every opening and disposed when it closes.

#include "mirel/panel/review/ReviewPanelUI.h"
#include "reel/KodScriptVo.h"
#include "runtime/core/Value.h"
#include "runtime/display/MouseEvent.h"
#include "tgu/TGUPopPanel.h"

#include <string>
#include <vector>

namespace mirel::panel::review {

class ReviewPanel : public tgu::TGUPopPanel {
public:
    using DialogList = std::vector<reel::KodScriptVo::DialogLine>;

    // Rows built at a time: more than the window shows, so a page covers it.
    static constexpr int kPageSize = 8;

    explicit ReviewPanel(DialogList his);

    // The dialogue the log was built from.
    DialogList his;
    Ref<ReviewPanelUI> ui;

    // The log's rows, one {name, text} per line that says something, with the story variables replaced
    // in both: the name between "【" and "】" (none for narration), the text as HTML. A line left empty
    // by its tags (a command that only hides the box) has no row.
    static runtime::core::Value logRows(const DialogList& lines);

protected:
    // Builds the skin and the log, binds the scroll bar and wires the close button.
    void constructed() override;

private:
    void closeHandler();
    // A notch of the wheel scrolls the log by a row, and the bar follows.
    void wheelHandler(runtime::display::MouseEvent& event);
};

} // namespace mirel::panel::review
