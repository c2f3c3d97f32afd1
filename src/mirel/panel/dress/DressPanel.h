#pragma once
// The dressing room: the heroine's figure, her wardrobe and, in a task, the paid hint. In free mode the
// player dresses for pleasure and a theme card unlocks when the outfit holds all of its garments; in task
// mode the outfit is confirmed for grading, or the task abandoned. It is not kept: closing discards it and
// the next getIns builds a new room.
//
//     auto room = DressPanel::getIns();
//     room->mode = DressPanel::kTask;
//     room->buildView();
//     PopCenter::POP(room);

#include "mirel/element/CardVo.h"
#include "mirel/event/DressEvent.h"
#include "mirel/view/PoseMan.h"
#include "runtime/clip/MovieClip.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/display/NetBitImg.h"

#include <string>
#include <string_view>

namespace runtime::core {
class Event;
}

namespace mirel::panel::dress {

using runtime::core::Ref;

class DressPanelUI;

class DressPanel : public tgu::TGUPopPanel {
public:
    // The two ways in.
    static constexpr std::string_view kFree = "free";
    static constexpr std::string_view kTask = "task";
    // Sent on the room, without data, for the task run.
    static constexpr std::string_view OVER_DRESS = event::DressEvent::OVER_DRESS;
    static constexpr std::string_view DROP_DRESS = event::DressEvent::DROP_DRESS;
    static constexpr const char* kMusic = "data/bgm/bgm_mainStage.mp3";

    static Ref<DressPanel> getIns();

    DressPanel();

    // The figure, built anew by buildView.
    Ref<view::PoseMan> poseMan;
    // The debug forced pass: the grading passes whatever is worn.
    bool zuobi = false;
    // kFree or kTask.
    std::string mode{kFree};
    // The card unlock clip while it plays.
    Ref<runtime::clip::MovieClip> getCardMc;
    // The hint was bought in this visit.
    bool tipon = false;
    // The card found by the last card check.
    Ref<element::CardVo> getCard;
    Ref<DressPanelUI> ui;

    // A new figure in the opening outfit, and the buttons, handlers and tutorial step of the mode.
    void buildView();

    void dispose() override;

protected:
    void constructed() override;

private:
    Ref<tkit::display::NetBitImg> cardImg_;
};

} // namespace mirel::panel::dress
