#pragma once
// The agency game's rule keeper: it holds the current player record and carries out the rules that
// change it beyond one screen: rising in level, finishing a task, cancelling a work contract, gaining a
// theme card or a task, and the fashion word of the day. It announces changes of the player's visible
// state on the application bus and marks up amounts for messages.

#include "mirel/RecordSaver.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/TaskVo.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mirel {

class Game : public runtime::core::Object {
public:
    // Money, level, charm, title or poster card may have changed.
    static constexpr std::string_view ROLE_INFO_CHANGE = "ROLE_INFO_CHANGE";
    // The portal build; the saving layer takes the portal's login and save slots for it.
    static constexpr std::string_view mode = "7716";
    static constexpr std::string_view kMoneyColor = "#ff6600";
    static constexpr std::string_view kMoney2Color = "#0066FF";
    static constexpr std::string_view kTitleColor = "#ff0000";
    // The chime of a level gained.
    static constexpr std::string_view kLevelUpSound = "data/sound/levelup.mp3";

    static runtime::core::Ref<Game> getIns();
    // The record of the single instance.
    static const runtime::core::Ref<element::MasterVo>& currentMaster() { return getIns()->master; }

    static void sendRoleChangeEvent();
    // Whether the debug shortcuts are on.
    static bool traceMode();
    // The text bold in the coin colour, as mark-up; color_money2 in the premium-coin colour.
    static std::string color_money(std::string_view text);
    static std::string color_money2(std::string_view text);
    static std::int32_t getCardNum();

    // Set by the saving layer whenever it creates or loads a record.
    runtime::core::Ref<element::MasterVo> master;

    // Set by the saving layer; the rules that save go through it.
    void setSaver(std::shared_ptr<RecordSaver> saver) { saver_ = std::move(saver); }

    // The fashion word of the day: a new one, saved, whenever the weekday of the game clock differs
    // from the one it was drawn on, or the record has none yet.
    std::string weekWordType();
    // Cancels a work contract: pays its fee, drops it from the contracts and from the held tasks, so the
    // worker can find it again.
    void abandonTask(std::string_view taskId);
    // Rises as many levels as the experience allows, with a dialog for each and one chime.
    void checkLevelUp();
    // Records a finished task: its unlocks, garments, the worker's bookkeeping and any title it grants.
    // Nothing is saved here.
    void finishTask(const runtime::core::Ref<element::TaskVo>& task);
    // Records a gained theme card and enters the tasks it brings.
    void getCard(std::int32_t cardId);
    // Enters a task into the record unless it is held already.
    void getTask(std::int32_t taskId);

private:
    element::MasterVo& record() const;

    std::shared_ptr<RecordSaver> saver_;
};

} // namespace mirel
