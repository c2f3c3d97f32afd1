#pragma once
// Where the player record lives and how it gets there and back: the application's local storage under
// "master", or one of the games portal's save slots. It also logs the player into the portal, sets the
// game clock from the portal's server time, wipes the record, checks the heroine's name against the
// portal's banned words, and turns the portal's and the clock's alarms into dialogs.
//
// It is made on first use, once the sheets exist, reads the two modes of "setting2" then, and hands
// itself to Game as the saver that the rules go through.

#include "mirel/RecordSaver.h"
#include "portal/PortalService.h"
#include "runtime/core/Event.h"
#include "runtime/core/Value.h"
#include "tkit/utils/core/Singleton.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace portal {
class PortalEvent;
}
namespace mirel::element {
class MasterVo;
}

namespace mirel::net {

class NetCenter : public tkit::utils::core::Singleton, public RecordSaver {
public:
    // The two values of "save_mode" and "api_mode" that the modes are told by.
    static constexpr std::string_view LOCAL = "local";
    static constexpr std::string_view NET = "net";

    // The local storage key of the record, and the key an unreadable record is moved aside to (then
    // "_2", "_3" after it, so that none is written over). The copies set aside live in an area of
    // their own beside the game's (its name followed by kAsideArea), which a wipe leaves alone.
    static constexpr std::string_view kMasterKey = "master";
    static constexpr std::string_view kUnreadableKey = "master_unreadable";
    static constexpr std::string_view kAsideArea = "_unreadable";
    // The storage area of the copies set aside.
    static std::string asideArea();

    static Ref<NetCenter> getIns() { return getInstanceOrCreate<NetCenter>(); }

    // The portal's login result; null until the first one arrives.
    runtime::core::Value account;
    // The portal slot chosen at load; every later portal save writes to it.
    std::int32_t dataslot = 0;
    // "save_mode" and "api_mode" of the settings, as they were when the instance was made.
    std::string saveMode;
    std::string apiMode;

    // The portal service the host holds.
    static Ref<portal::PortalService> serviceHold();

    // Logs into the portal (and, with "api_mode" "net", takes the clock from every server time that
    // arrives from now on); the callback gets true on the login result.
    void login(std::function<void(bool)> onLogin);
    // Loads the record, or makes a new one where none is stored, and makes it the record of Game; the
    // callback runs once it is there. A stored record that cannot be read is moved aside, the player is
    // told, and the callback does not run.
    void load(std::function<void()> onLoaded);
    // Writes the record where it lives. A save that succeeds ends with the floating save message and
    // then the callback; one that fails ends with the error dialog, and the callback does not run.
    void save() override;
    void save(std::function<void()> onSaved);
    // Wipes the record, tells the player, and switches off all pointer input, so that only a restart
    // goes on. In portal saving the slot is emptied first: a slot the portal cannot empty leaves
    // everything as it was, with the save error.
    void remove();
    // The banned-word check of the heroine's name: the callback gets true for a clean name.
    void checkWords(std::string word, std::function<void(bool)> onChecked);

    // Sets the game clock from a server time "YYYY-MM-DD hh:mm:ss" in the device's local time; an
    // empty text changes nothing. The title screen calls it with the event it received itself.
    void serverTimeHandler(runtime::core::Event& event);
    // The clock-cheat notice: a dialog, and all pointer input off.
    void cheatHandler();

    // The game-clock second of a server time text, or nothing for an empty or malformed text.
    static std::optional<std::int32_t> parseServerTime(const std::string& text);

protected:
    void constructed() override;

private:
    bool localSaving() const { return saveMode == LOCAL; }

    static void becomeCurrent(const runtime::core::Ref<element::MasterVo>& record);
    void loadLocal();
    void loadFromPortal();
    void loadResult(portal::PortalEvent& event);
    // Tells the player, keeps the stored form under a free key of the aside area and lets the place it
    // came from begin a new game; the load's callback is dropped.
    void unreadable(const runtime::core::Value& stored, bool fromSlot);
    static std::string asideKey();
    void saveResult();
    void saveCompleted();
    void saveFailed();
    void slotCleared();
    void wiped();

    void loginReturn(portal::PortalEvent& event);
    void userLoginOut();
    void netSaveError();
    void netGetError();
    void multipleError();
    void getDataExcep(portal::PortalEvent& event);
    void listenToNotices();

    void toolsReady();
    void toolsFailed();
    void wordChecked(portal::PortalEvent& event);

    std::function<void(bool)> loginCompleteFunc;
    std::function<void()> loadCompleteFunc;
    std::function<void()> saveCompleteFunc;
    std::function<void(bool)> checkWordsFunc;
    std::string checkWord;
    bool checkWordsInit = false;

    bool listeningToTools_ = false;
    bool toolsStarting_ = false;
    // A slot was opened or taken at load: dataslot names it.
    bool slotChosen_ = false;
    // Portal requests on their way, whose failure notice ends them.
    bool portalSavePending_ = false;
    bool wipePending_ = false;
    bool clearingUnreadable_ = false;
};

} // namespace mirel::net
