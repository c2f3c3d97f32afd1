/*
 * Carries the player record between the game and its storage, either the local Saver area or a
 * portal save slot, and handles login, clock setting, wiping and the name check. Portal work is
 * asynchronous: a method stores its callback, adds a stage listener and sends the request, and the
 * matching handler removes one-time listeners and finishes. Load comes before save, because only
 * loadResult marks a slot as chosen. Error notices do not say which request failed, so the pending
 * flags for saving, wiping and clearing an unreadable slot tell netSaveError what to undo.
 */
#include "mirel/net/NetCenter.h"

#include "common/driver/ClockDriver.h"
#include "common/driver/StageDriver.h"
#include "common/system/AppLayer.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/MIRELProject.h"
#include "mirel/data/Table.h"
#include "mirel/element/MasterVo.h"
#include "portal/PortalCode.h"
#include "portal/PortalEvent.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "tgu/TGUWaitingPanel.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"
#include "tkit/utils/debug/CT.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

namespace mirel::net {

using common::driver::ClockDriver;
using common::driver::StageDriver;
using common::view::alert::Alert;
using element::MasterVo;
using portal::PortalEvent;
using runtime::core::Event;
using runtime::core::Log;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::utils::Saver;
using tkit::utils::broadcast::GlobalBroadcast;

namespace {

constexpr const char* kErrorTitle = "出错";
constexpr const char* kSaved = "游戏自动保存成功!";
constexpr const char* kSaveError = "游戏存档出错！请检查网络并重试。";
constexpr const char* kGetError = "游戏读取存档出错！请检查网络并重试。";
constexpr const char* kOpenTwice = "游戏多开！";
constexpr const char* kAccountError = "账号错误：";
constexpr const char* kLoggedOutTitle = "登出";
constexpr const char* kLoggedOut = "账号已登出，请刷新页面。";
constexpr const char* kCheatTitle = "cheat!";
constexpr const char* kCheat = "error:1";
constexpr const char* kToolsError = "初始化检测敏感词功能出错。";
constexpr const char* kWipedTitle = "删除档案";
constexpr const char* kWiped = "档案已经被清除，请刷新页面重新游戏。";
// The title of the save-slot window, and what follows the heroine's name in a saved slot's title.
constexpr const char* kSlotsTitle = "新的开始！";
constexpr const char* kLevelMark = " LV:";

runtime::display::Stage& stage()
{
    // Portal events arrive through the stage, so a missing stage stops the caller here with a
    // clear message instead of a null dereference.
    if (!StageDriver::stage) {
        throw std::logic_error("NetCenter needs the stage: start StageDriver first");
    }
    return *StageDriver::stage;
}

// Nothing but a restart goes on.
void inputOff()
{
    const auto& app = common::system::AppLayer::app();
    app->setMouseEnabled(false);
    app->setMouseChildren(false);
}

void waitingPanelLeaves()
{
    // hasIns is asked before getIns, so a save made without a waiting panel has nothing to hide; a
    // panel without a parent is not on display and is left alone.
    if (tkit::utils::core::Singleton::hasIns<tgu::TGUWaitingPanel>()) {
        auto panel = tgu::TGUWaitingPanel::getIns();
        if (panel->parent()) {
            panel->showOut();
        }
    }
}

int toInt(const std::string& text, bool& ok)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // ok only ever goes from true to false, so a caller can convert several texts and test once.
    // The whole text must be digits: "12a" stops before the end and fails, as does an empty part.
    ok = ok && error == std::errc() && last == end && !text.empty();
    return value;
}

} // namespace

void NetCenter::constructed()
{
    Singleton::constructed();
    const auto& settings = data::Table::settings2();
    saveMode = settings.save_mode.get();
    apiMode = settings.api_mode.get();
    // From here on Game can ask for a save through the RecordSaver interface without knowing this
    // class.
    Game::getIns()->setSaver(std::static_pointer_cast<RecordSaver>(self<NetCenter>()));
}

Ref<portal::PortalService> NetCenter::serviceHold()
{
    if (!MIRELProject::serviceHold) {
        throw std::logic_error("NetCenter needs the portal: the host has not made it");
    }
    return MIRELProject::serviceHold;
}

// --- login and clock -------------------------------------------------------------------------------

void NetCenter::login(std::function<void(bool)> onLogin)
{
    loginCompleteFunc = std::move(onLogin);
    GlobalBroadcast::addEventListener(tkit::event::QoEvent::TIME_CHEAT, {this, &NetCenter::cheatHandler});
    // Only the NET mode takes its clock from the portal. The listener is added before the question
    // is sent, so that even an immediate answer is heard.
    if (apiMode == NET) {
        stage().addEventListener(PortalEvent::SERVER_TIME, {this, &NetCenter::serverTimeHandler});
        serviceHold()->askServerTime();
    }
    stage().addEventListener(PortalEvent::LOG_RETURN, {this, &NetCenter::loginReturn});
    stage().addEventListener(PortalEvent::USER_LOGIN_OUT, {this, &NetCenter::userLoginOut});
    serviceHold()->showLogin();
}

void NetCenter::loginReturn(PortalEvent& event)
{
    // An answer without data becomes an empty object, so account can be indexed like any other
    // answer.
    account = event.ret.isNothing() ? Value(Value::object()) : event.ret;
    // The callback is copied, not taken out, so another login answer calls it again, unlike the
    // load and save callbacks, which run once.
    if (auto done = loginCompleteFunc) {
        done(true);
    }
}

std::optional<std::int32_t> NetCenter::parseServerTime(const std::string& text)
{
    std::array<std::string, 6> parts;
    std::size_t part = 0;
    for (char c : text) {
        if (c == '-' || c == ' ' || c == ':' || c == '/') {
            // A sixth separator would start a seventh part, beyond the array, so the text is
            // refused before anything is written there.
            if (++part == parts.size()) {
                return std::nullopt;
            }
        } else {
            parts[part] += c;
        }
    }
    // Exactly six parts are needed: year, month, day, hour, minute, second. A text with the date
    // alone stops at the third and is refused.
    if (part != parts.size() - 1) {
        return std::nullopt;
    }
    bool ok = true;
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so month 3 is stored as 2.
    local.tm_year = toInt(parts[0], ok) - 1900;
    local.tm_mon = toInt(parts[1], ok) - 1;
    local.tm_mday = toInt(parts[2], ok);
    local.tm_hour = toInt(parts[3], ok);
    local.tm_min = toInt(parts[4], ok);
    local.tm_sec = toInt(parts[5], ok);
    // A negative value lets mktime work out whether daylight saving applies; the parts are read as
    // local time of this machine.
    local.tm_isdst = -1;
    if (!ok) {
        return std::nullopt;
    }
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(seconds);
}

void NetCenter::serverTimeHandler(Event& event)
{
    const auto* time = dynamic_cast<PortalEvent*>(&event);
    // An event of another class, or one whose data is not a string or is empty, is passed over
    // without a log line and the clock keeps running as it was.
    if (time == nullptr || !time->data.isString() || time->data.asString().empty()) {
        return;
    }
    if (auto seconds = parseServerTime(time->data.asString())) {
        ClockDriver::getInstance()->setTimestamp(*seconds);
    } else {
        Log::warning("NetCenter: the server time \"{}\" is not a date; the clock stays", time->data.asString());
    }
}

void NetCenter::cheatHandler()
{
    Alert::yes(kCheatTitle, kCheat);
    inputOff();
}

void NetCenter::userLoginOut()
{
    Alert::yes(kLoggedOutTitle, kLoggedOut);
    inputOff();
}

// --- load ------------------------------------------------------------------------------------------

void NetCenter::load(std::function<void()> onLoaded)
{
    loadCompleteFunc = std::move(onLoaded);
    if (localSaving()) {
        loadLocal();
    } else {
        loadFromPortal();
    }
}

void NetCenter::becomeCurrent(const Ref<MasterVo>& record)
{
    Game::getIns()->master = record;
    tkit::utils::debug::CT::traceObj(record->toObject());
}

void NetCenter::loadLocal()
{
    const Value stored = Saver::getAuto(kMasterKey);
    Ref<MasterVo> record;
    // Nothing stored means a first start and gets a filled new record. A stored form that cannot
    // be read takes the other way out: no record becomes current and the load callback is not
    // called.
    if (stored.isNothing()) {
        record = make<MasterVo>();
        record->init();
    } else {
        try {
            record = MasterVo::fromStored(stored);
        } catch (const std::exception& error) {
            Log::error("NetCenter: the stored record cannot be read: {}", error.what());
            unreadable(stored, /*fromSlot=*/false);
            return;
        }
    }
    becomeCurrent(record);
    // Emptied before the call, so the callback runs once and may itself start another load without
    // its new callback being wiped afterwards.
    if (auto done = std::exchange(loadCompleteFunc, nullptr)) {
        done();
    }
}

void NetCenter::loadFromPortal()
{
    stage().addEventListener(PortalEvent::GET_USER_DATA, {this, &NetCenter::loadResult});
    stage().addEventListener(PortalEvent::SAVE_BACK_INDEX, {this, &NetCenter::loadResult});
    listenToNotices();
    auto fresh = make<MasterVo>();
    fresh->init();
    // The new record is current before the slot window opens, because choosing an empty slot
    // reports only an index; loadResult then leaves this record in place.
    becomeCurrent(fresh);
    serviceHold()->showSaveSlots(kSlotsTitle, runtime::core::json::stringify(fresh->toObject()));
}

void NetCenter::loadResult(PortalEvent& event)
{
    // The two answers exclude each other, so whichever comes first removes both listeners.
    stage().removeEventListener(PortalEvent::GET_USER_DATA, {this, &NetCenter::loadResult});
    stage().removeEventListener(PortalEvent::SAVE_BACK_INDEX, {this, &NetCenter::loadResult});
    const std::int32_t index = runtime::core::convert::toInt32(event.ret["index"].toNumber());
    if (event.type() == PortalEvent::GET_USER_DATA) {
        Value stored;
        Ref<MasterVo> record;
        try {
            stored = runtime::core::json::parse(event.ret["data"].toString());
            record = MasterVo::fromStored(stored);
        } catch (const std::exception& error) {
            Log::error("NetCenter: the record in slot {} cannot be read: {}", index, error.what());
            // unreadable clears the slot named by dataslot, so the index must be set first.
            // slotChosen_ is not set on this path, so a failed first load does not open the slot
            // to save.
            dataslot = index;
            // The raw answer is handed on, not the parsed value, so a text that is not even JSON
            // can still be kept.
            unreadable(event.ret["data"], /*fromSlot=*/true);
            return;
        }
        becomeCurrent(record);
    }
    dataslot = index;
    slotChosen_ = true;
    if (auto done = std::exchange(loadCompleteFunc, nullptr)) {
        done();
    }
}

std::string NetCenter::asideArea()
{
    if (!Saver::GLOBAL_SITE) {
        throw std::logic_error("NetCenter needs the game's storage area: Saver has no site");
    }
    return *Saver::GLOBAL_SITE + std::string(kAsideArea);
}

std::string NetCenter::asideKey()
{
    const std::string area = asideArea();
    const std::string base(kUnreadableKey);
    std::string key = base;
    // Takes the first free name: the base key, then the base with _2, _3 and so on. Copies kept
    // earlier are not overwritten.
    for (int n = 2; !Saver::get(area, key).isNothing(); ++n) {
        key = fmt::format("{}_{}", base, n);
    }
    return key;
}

void NetCenter::unreadable(const Value& stored, bool fromSlot)
{
    // Dropping the callback keeps the game from going on without a readable record.
    loadCompleteFunc = nullptr;
    Alert::yes(kErrorTitle, kGetError);
    try {
        const std::string key = asideKey();
        // The copy is written before the source is cleared. In the other order, a failing write
        // would lose the player's only record.
        Saver::save(asideArea(), key, stored);
        Log::warning("NetCenter: the unreadable record is kept under \"{}\" in the area \"{}\"", key, asideArea());
    } catch (const std::exception& error) {
        // It stays where it was, and the next start finds it there again.
        Log::error("NetCenter: the unreadable record could not be moved aside: {}", error.what());
        return;
    }
    if (fromSlot) {
        // Tells slotCleared and netSaveError that this clearing is not a wipe asked for by the
        // player, so the local record is not removed with it.
        clearingUnreadable_ = true;
        stage().addEventListener(PortalEvent::SLOT_CLEARED, {this, &NetCenter::slotCleared});
        serviceHold()->clearSlot(dataslot);
    } else {
        // Null under the key counts as no record, so the next loadLocal starts a new game.
        Saver::saveAuto(kMasterKey, nullptr);
    }
}

// --- save ------------------------------------------------------------------------------------------

void NetCenter::save() { save(nullptr); }

void NetCenter::save(std::function<void()> onSaved)
{
    // One callback is held at a time: a second save before the portal answers replaces the first
    // one's.
    saveCompleteFunc = std::move(onSaved);
    const auto& record = Game::currentMaster();
    if (!record) {
        throw std::logic_error("NetCenter has no player record to save");
    }
    if (localSaving()) {
        // Local storage answers at once, so success and failure are both settled before save
        // returns.
        try {
            Saver::saveAuto(kMasterKey, record->toObject());
        } catch (const std::exception& error) {
            Log::error("NetCenter: the record could not be saved: {}", error.what());
            waitingPanelLeaves();
            saveFailed();
            return;
        }
        waitingPanelLeaves();
        saveCompleted();
        return;
    }
    if (!slotChosen_) {
        // Only the slot chosen at load is ever written: any other may hold another of the player's games.
        Log::error("NetCenter: no save slot was chosen; the record is not saved");
        saveFailed();
        return;
    }
    listenToNotices();
    // Set before the request goes out, so an error notice arriving at once is already matched to
    // this save.
    portalSavePending_ = true;
    stage().addEventListener(PortalEvent::SAVE_USER_DATA, {this, &NetCenter::saveResult});
    // A heroine named Rose at level 3 gives the slot title "Rose LV:3".
    const std::string title = record->name + kLevelMark + std::to_string(record->level);
    serviceHold()->saveToSlot(title, runtime::core::json::stringify(record->toObject()), false, dataslot);
}

void NetCenter::saveResult()
{
    stage().removeEventListener(PortalEvent::SAVE_USER_DATA, {this, &NetCenter::saveResult});
    portalSavePending_ = false;
    saveCompleted();
}

void NetCenter::saveCompleted()
{
    Alert::showMsg(kSaved);
    if (auto done = std::exchange(saveCompleteFunc, nullptr)) {
        done();
    }
}

void NetCenter::saveFailed()
{
    // The callback is dropped without a call, so code waiting for the save does not continue; the
    // player learns of the failure from the alert.
    saveCompleteFunc = nullptr;
    Alert::yes(kErrorTitle, kSaveError);
}

// --- wipe ------------------------------------------------------------------------------------------

void NetCenter::remove()
{
    // With a chosen slot, the wipe waits for the portal: the local record is removed and the
    // player told only once SLOT_CLEARED arrives. Without one there is nothing to clear remotely,
    // and the wipe ends at once.
    if (!localSaving() && slotChosen_) {
        listenToNotices();
        wipePending_ = true;
        stage().addEventListener(PortalEvent::SLOT_CLEARED, {this, &NetCenter::slotCleared});
        serviceHold()->clearSlot(dataslot);
        return;
    }
    wiped();
}

void NetCenter::slotCleared()
{
    stage().removeEventListener(PortalEvent::SLOT_CLEARED, {this, &NetCenter::slotCleared});
    clearingUnreadable_ = false;
    // The same event ends two jobs. Only a wipe goes on to wiped; clearing an unreadable slot ends
    // here in silence.
    if (std::exchange(wipePending_, false)) {
        wiped();
    }
}

void NetCenter::wiped()
{
    Saver::removeAuto(kMasterKey);
    Alert::yes(kWipedTitle, kWiped);
    inputOff();
}

// --- the portal's notices --------------------------------------------------------------------------

void NetCenter::listenToNotices()
{
    auto& on = stage();
    on.addEventListener(PortalEvent::NET_SAVE_ERROR, {this, &NetCenter::netSaveError});
    on.addEventListener(PortalEvent::NET_GET_ERROR, {this, &NetCenter::netGetError});
    on.addEventListener(PortalEvent::MULTIPLE_ERROR, {this, &NetCenter::multipleError});
    on.addEventListener(PortalEvent::GET_DATA_EXCEP, {this, &NetCenter::getDataExcep});
}

void NetCenter::netSaveError()
{
    // A save that failed must not leave its listener behind, or the answer to a later request
    // would be taken for its success.
    if (std::exchange(portalSavePending_, false)) {
        stage().removeEventListener(PortalEvent::SAVE_USER_DATA, {this, &NetCenter::saveResult});
    }
    const bool wiping = std::exchange(wipePending_, false);
    // clearingUnreadable_ is only read here, since the next test still needs its value.
    if (wiping || clearingUnreadable_) {
        stage().removeEventListener(PortalEvent::SLOT_CLEARED, {this, &NetCenter::slotCleared});
    }
    // The exchange stands first so that the flag is reset even during a wipe; behind !wiping it
    // would be skipped. A failed wipe then falls through to saveFailed with the local record still
    // in place.
    if (std::exchange(clearingUnreadable_, false) && !wiping) {
        // The slot keeps the record, and the copy beside the local record stays too; the player was told.
        Log::warning("NetCenter: the slot of the unreadable record could not be cleared");
        return;
    }
    saveFailed();
}

// Only reports: the load listeners and callback stay, so a later slot choice can still complete
// the load.
void NetCenter::netGetError() { Alert::yes(kErrorTitle, kGetError); }

void NetCenter::multipleError()
{
    // Two running games could overwrite each other's saves, so this one stops taking input.
    Alert::yes(kErrorTitle, kOpenTwice);
    inputOff();
}

void NetCenter::getDataExcep(PortalEvent& event)
{
    Alert::yes(kErrorTitle, kAccountError + event.ret["status"].toString());
}

// --- the name check --------------------------------------------------------------------------------

void NetCenter::checkWords(std::string word, std::function<void(bool)> onChecked)
{
    // The newest request wins: its word and callback replace those of a check still waiting.
    checkWordsFunc = std::move(onChecked);
    checkWord = std::move(word);
    auto tools = serviceHold()->tools();
    // The listeners stay for good, so they are added once; a second set could answer a check
    // twice.
    if (!listeningToTools_) {
        listeningToTools_ = true;
        tools->addEventListener(PortalEvent::INIT_SERVICE, {this, &NetCenter::toolsReady});
        tools->addEventListener(PortalEvent::CHECK_BAD_WORDS_ERROR, {this, &NetCenter::toolsFailed});
        tools->addEventListener(PortalEvent::BAD_WORDS_CHECKED, {this, &NetCenter::wordChecked});
    }
    // Three cases: ready tools check at once, idle tools are started, and tools already starting
    // are left alone, since toolsReady will send whatever word is stored by then.
    if (checkWordsInit) {
        tools->checkWords(checkWord);
    } else if (!std::exchange(toolsStarting_, true)) {
        tools->start();
    }
}

void NetCenter::toolsReady()
{
    toolsStarting_ = false;
    checkWordsInit = true;
    serviceHold()->tools()->checkWords(checkWord);
}

void NetCenter::toolsFailed()
{
    // Cleared so that the next checkWords starts the tools again; the waiting caller gets false,
    // as for a refused word.
    toolsStarting_ = false;
    Alert::yes(kErrorTitle, kToolsError);
    if (auto done = std::exchange(checkWordsFunc, nullptr)) {
        done(false);
    }
}

void NetCenter::wordChecked(PortalEvent& event)
{
    bool clean = false;
    try {
        const Value answer = runtime::core::json::parse(event.data.toString());
        // Only a numeric code equal to OK passes. A missing code, another number or text that is
        // not JSON leaves the word refused.
        clean = answer["code"].isNumber() && answer["code"].asNumber() == portal::PortalCode::OK;
    } catch (const runtime::core::json::ParseError& error) {
        Log::warning("NetCenter: the word check answered no JSON: {}", error.what());
    }
    if (auto done = std::exchange(checkWordsFunc, nullptr)) {
        done(clean);
    }
}

} // namespace mirel::net
