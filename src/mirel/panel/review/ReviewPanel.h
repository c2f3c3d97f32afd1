#pragma once
// The story log: the dialogue of the task's story, speaker by speaker in script order, in one scrolling
// text, so that what the client asked for can be read again while dressing. A new one is built for every
// opening.

#include "mirel/panel/review/ReviewPanelUI.h"
#include "reel/KodScriptVo.h"
#include "tgu/TGUPopPanel.h"

#include <string>
#include <vector>

namespace mirel::panel::review {

class ReviewPanel : public tgu::TGUPopPanel {
public:
    using DialogList = std::vector<reel::KodScriptVo::DialogLine>;

    // The size of the speaker's line, above what was said.
    static constexpr int kNameSize = 20;

    explicit ReviewPanel(DialogList his);

    // The dialogue the log was built from.
    DialogList his;
    Ref<ReviewPanelUI> ui;

    // The log's mark-up, with the story variables replaced in names and texts: for every line its
    // speaker between "【" and "】" (nothing between them for narration) on a line of its own at
    // kNameSize, then the text as mark-up and a blank line.
    static std::string logHtml(const DialogList& lines);

protected:
    // Builds the skin and the log, binds the scroll bar to the filled log and wires the close button.
    void constructed() override;

private:
    void closeHandler();
};

} // namespace mirel::panel::review
