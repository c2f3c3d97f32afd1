/*
 * Builds each clip from its row: the row's steps become the button handlers, and its live frame
 * picks one of two layouts. With the default of 26, the buttons go live and the advert is
 * requested there, and the clip holds on 32. With 32 as the live frame, all of this happens on
 * that one frame. Retry plays a section of the document, or for two rows a label of the scene.
 */
#include "FailScreen.h"

namespace escape {

const std::vector<FailScreen::Row>& FailScreen::members()
{
    static const std::vector<Row> rows = {
        {"escape.FS_Chair_453", {Step::documentPlays("Closet")}, {Step::documentPlays("MainMenu")},
            {Step::documentPlays("title")}},
        {"escape.FS_Nade_416", {Step::stopAllSounds(), Step::documentPlays("Closet")},
            {Step::stopAllSounds(), Step::documentPlays("MainMenu")}, {Step::documentPlays("title")}},
        {"escape.FS_JetPack_529", {Step::documentPlays("RoofChoice")}, {Step::documentPlays("MainMenu")},
            {Step::documentPlays("title")}},
        {"escape.FS_Opacitator_609", {Step::documentPlays("Bathroom")}, {Step::documentPlays("MainMenu")},
            {Step::documentPlays("title")}},
        {"escape.FS_File_131", {Step::documentPlays("MainMenu")}, {}, {Step::documentPlays("title")}},
        {"escape.FS_ChaseNoFirst_639", {Step::documentPlays("Chase")}, {Step::documentPlays("MainMenu")},
            {Step::documentPlays("title")}, kHoldFrame},
        {"escape.FS_ChaseWallHiyt_657", {Step::scenePlays("d1")}, {Step::documentPlays("MainMenu")},
            {Step::documentPlays("title")}},
        {"escape.FS_Final_692", {Step::scenePlays("f1")}, {Step::documentPlays("MainMenu")},
            {Step::documentPlays("title")}},
    };
    return rows;
}

FailScreen::FailScreen(const Row& row)
{
    std::vector<std::string> others;
    // An empty restart leaves out both the handler and the name, so no missing button is attached:
    // for escape.FS_File_131 this list holds "menu" alone.
    if (!row.restart.empty()) {
        others.emplace_back("retrystart");
        on("retrystart", row.restart);
    }
    others.emplace_back("menu");
    on("failretry", row.retry);
    on("menu", row.menu);

    if (row.liveFrame == kHoldFrame) {
        // Comes alive on its last frame: every button, then the advert request, then the hold.
        others.insert(others.begin(), "failretry");
        at(kHoldFrame, {Step::attach(others), Step::advertRequest(), Step::stop()});
    } else {
        // The retry button is attached ahead of the advert request and the others after it: for
        // escape.FS_Chair_453 these are "retrystart" and "menu".
        at(row.liveFrame, {Step::attach({"failretry"}), Step::advertRequest(), Step::attach(others)});
        at(kHoldFrame, {Step::stop()});
    }
}

} // namespace escape
