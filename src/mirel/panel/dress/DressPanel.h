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

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime::core {
class Event;
}
namespace runtime::display {
class KeyboardEvent;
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
    static constexpr const char* kCashSound = "data/sound/cash.mp3";
    static constexpr const char* kCardMovie = "ui.GetCardMovie";
    // The figure's holder inside the card clip.
    static constexpr const char* kCardMovieHolder = "mc_chara";

    static constexpr const char* kNotice = "提示";
    static constexpr const char* kNaked = "不能光着身子出门哟!";
    static constexpr const char* kConfirm = "确认装扮完毕并继续任务?";
    static constexpr const char* kAbandon = "是否放弃当前任务?";
    static constexpr const char* kYesTip = "确认穿着并继续任务";
    static constexpr const char* kReviewTip = "回顾任务剧情";
    static constexpr const char* kHintTip = "请求精灵的帮助";
    static constexpr const char* kHintTitle = "请求帮助";
    static constexpr const char* kHintLead = "消费 ";
    static constexpr const char* kHintTail = " 金币给精灵购买零食，可以从时尚精灵处得到任务提示，确定要购买吗？";
    static constexpr const char* kNoCoins = "金币不足！";
    static constexpr const char* kCardTitle = "获得卡片";
    static constexpr const char* kCardLead = "恭喜您解锁了新的主题卡片 ";
    static constexpr const char* kCardTail = "！";

    // The hint never costs less than this.
    static constexpr std::int32_t kMinHintCost = 50;
    // Tutorial steps met here, and the steps they move on to.
    static constexpr double kGuideFirst = 0;
    static constexpr double kGuideConfirmOff = 4;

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

    // What the hint costs for a task paying `money`: money x tip_cost cut to a whole number, and never
    // less than kMinHintCost.
    static std::int32_t hintCost(double money, double tipCost);
    // The first card of the card table, not yet owned, all of whose garments are worn; none when there is
    // none. A card that lists no garments is complete.
    static Ref<element::CardVo> completedCard(const view::PoseMan& figure, const runtime::core::Value& ownedCards);

    // The base dispose, then the Escape key is no longer heard.
    void dispose() override;

protected:
    // Builds the skin (with the hint box and the wardrobe) and asks for the room's music.
    void constructed() override;

private:
    // The figure's first placement: it fades in on its stage.
    void figureReady(runtime::core::Event& event);
    void dressOnHandler(runtime::core::Event& event);
    void dressOffHandler(runtime::core::Event& event);
    void resetHandler();
    void yesHandler();
    void sendOver();
    void dropHandler();
    void sendDrop();
    void escapeHandler(runtime::display::KeyboardEvent& event);
    void closeHandler();
    void reviewHandler();
    // The hint: the box again when it was bought, else the offer.
    void tipHandler();
    void buyTip();
    // The cost of the hint for the running task; none when no task is running.
    std::int32_t currentHintCost() const;
    void showTip();

    // The card unlock, step by step.
    void cardCheck();
    void startCardMovie();
    void playCardMovie();
    void cardMovieComplete(runtime::core::Event& event);
    // Loads the card's picture, which shows when it is there or has failed.
    void revealCard();
    void cardImgLoaded();
    void cardImgClicked();
    void cardImgGone();
    void saveAfterCard();

    Ref<tkit::display::NetBitImg> cardImg_;
    // From the check that found a card until the card is in the record.
    bool cardRunning_ = false;
    bool hearsEscape_ = false;
};

} // namespace mirel::panel::dress
