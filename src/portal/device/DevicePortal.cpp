/*
 * Answers the game's portal requests from records kept on the device and hands the results to the
 * Outbox as PortalEvents for the stage. A login sets account_, whose id selects the slots and
 * ranking entries that later calls read or write; opening slots, saving, clearing and submitting
 * scores answer an error without it. The two windows report back through callbacks, and the member
 * pointing to a window is cleared when it leaves. Failures requested by a test wait in faults_ and
 * are used up by the operation that checks for them.
 */
#include "portal/device/DevicePortal.h"

#include "common/event/PanelEvent.h"
#include "common/view/alert/Alert.h"
#include "portal/PortalCode.h"
#include "portal/PortalEvent.h"
#include "portal/device/LocalTime.h"
#include "portal/device/Outbox.h"
#include "runtime/core/Clock.h"
#include "runtime/io/Storage.h"
#include "runtime/io/StorageError.h"

#include <algorithm>
#include <stdexcept>

namespace portal::device {

using runtime::core::Clock;
using runtime::core::Dictionary;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::io::StorageError;

namespace {
// The messages of the ranking errors.
constexpr const char* kRankingDown = "排行服务暂不可用";
constexpr const char* kRankingLogin = "请先登录";
constexpr const char* kRankingRequest = "提交的排行数据不完整";
constexpr const char* kRankingStorage = "排行无法保存";

Value indexResult(int index)
{
    Dictionary ret;
    ret.set("index", index);
    return Value(std::move(ret));
}
} // namespace

DevicePortal::DevicePortal(Ref<runtime::core::EventDispatcher> stage, std::filesystem::path wordFile)
    : stage_(std::move(stage))
    , wordFile_(std::move(wordFile))
{
}

void DevicePortal::constructed()
{
    // tools_ is assigned only here, so each call of tools() returns the same service and listeners
    // added to it stay valid for later checks.
    PortalService::constructed();
    tools_ = make<DeviceTools>(wordFile_);
}

DevicePortal::Records& DevicePortal::records()
{
    // The first use builds one PortalArea shared by profiles, slots and rankings. If that throws,
    // records_ stays null and the next call tries again.
    if (!records_) {
        records_ = std::make_unique<Records>();
    }
    return *records_;
}

bool DevicePortal::take(Fault fault)
{
    // Only the first match is removed. With SaveFailed queued twice, one save takes the first and
    // the next save takes the second, so two operations fail.
    auto found = std::find(faults_.begin(), faults_.end(), fault);
    if (found == faults_.end()) {
        return false;
    }
    faults_.erase(found);
    return true;
}

void DevicePortal::failNext(Fault fault)
{
    // The tools service keeps a flag, not a queue: asking for ToolsFailed twice before a start
    // fails one start, while the other faults add up.
    if (fault == Fault::ToolsFailed) {
        tools_->failNextStart();
    } else {
        faults_.push_back(fault);
    }
}

void DevicePortal::send(std::string_view type, Value ret, Value data)
{
    Outbox::send(stage_, std::make_unique<PortalEvent>(type, std::move(ret), std::move(data)));
}

void DevicePortal::sendRanking(
    std::string_view type, std::string_view apiName, int code, const std::string& message, Value rows)
{
    // An error leaves `rows` at its default, an empty array, so listeners find the same four keys
    // in a failed answer as in a good one.
    Dictionary result;
    result.set("apiName", apiName);
    result.set("code", code);
    result.set("message", message);
    result.set("data", std::move(rows));
    send(type, Value(), Value(std::move(result)));
}

void DevicePortal::askServerTime()
{
    // The time is read when it is asked for, not when the event is delivered.
    send(PortalEvent::SERVER_TIME, Value(), take(Fault::NoServerTime) ? "" : LocalTime::format(Clock::wallSeconds()));
}

void DevicePortal::showLogin()
{
    // A request while the window is open keeps that window, so no second one is stacked over it.
    if (loginPanel_) {
        return;
    }
    loginPanel_ = make<LoginPanel>(records().profiles, LoginPanel::Chosen{this, &DevicePortal::loggedIn});
    loginPanel_->addEventListener(common::event::PanelEvent::SHOW_OUT, {this, &DevicePortal::windowLeaving});
    loginPanel_->popIn();
}

// Serves both windows. A window the portal has already let go of matches neither member, so its
// late event cannot clear a newer window.
void DevicePortal::windowLeaving(runtime::core::Event& event)
{
    // However a window leaves, the next request shows a new one.
    if (event.currentTarget() == loginPanel_.get()) {
        loginPanel_ = nullptr;
    }
    if (event.currentTarget() == slotPanel_.get()) {
        slotPanel_ = nullptr;
    }
}

void DevicePortal::loggedIn(const Profile& profile)
{
    loginPanel_ = nullptr;
    // Replaces any earlier account. The uid sent to the game is the same id that slots and ranking
    // entries are stored under.
    account_ = profile;
    Dictionary account;
    account.set("uid", profile.id);
    account.set("name", profile.name);
    send(PortalEvent::LOG_RETURN, Value(std::move(account)));
}

// Sends USER_LOGIN_OUT even when nobody was logged in.
void DevicePortal::signOut()
{
    account_.reset();
    // The slots on show were the account's.
    if (slotPanel_) {
        // The member is cleared before close() runs, so a SHOW_OUT arriving during the call finds
        // nothing to release, while the temporary keeps the window alive until close() returns.
        std::exchange(slotPanel_, nullptr)->close();
    }
    send(PortalEvent::USER_LOGIN_OUT);
}

void DevicePortal::showSaveSlots(const std::string& title, const std::string& freshRecord)
{
    // The checks run in the order lock, account, read, and a fault is used up only when its check
    // is reached. With OpenTwice and ReadFailed both queued and a player logged in, the first
    // request answers MULTIPLE_ERROR and the second can answer NET_GET_ERROR.
    if (take(Fault::OpenTwice) || !lock_.acquire(runtime::io::Storage::dataFolder())) {
        send(PortalEvent::MULTIPLE_ERROR);
        return;
    }
    // Taken before the account is looked at, so a requested refusal wins over a missing login and
    // decides the status.
    const bool refused = take(Fault::AccountRefused);
    if (refused || !account_) {
        Dictionary ret;
        ret.set("status", refused ? kAccountRefused : kNotLoggedIn);
        send(PortalEvent::GET_DATA_EXCEP, Value(std::move(ret)));
        return;
    }
    std::vector<Slot> slots;
    try {
        if (take(Fault::ReadFailed)) {
            throw StorageError("the save slots cannot be read");
        }
        slots = records().slots.of(account_->id);
    } catch (const StorageError&) {
        send(PortalEvent::NET_GET_ERROR);
        return;
    }
    // Set only after the slots could be read, so a failed request leaves an open window with its
    // earlier fresh record. A repeated request reuses the window with the new title, record and
    // slots.
    freshTitle_ = title;
    freshRecord_ = freshRecord;
    if (!slotPanel_) {
        slotPanel_ = make<SlotPanel>(
            SlotPanel::Picked{this, &DevicePortal::slotPicked}, SlotPanel::Picked{this, &DevicePortal::slotDeleted});
        slotPanel_->addEventListener(common::event::PanelEvent::SHOW_OUT, {this, &DevicePortal::windowLeaving});
        slotPanel_->popIn();
    }
    slotPanel_->show(slots);
}

void DevicePortal::slotPicked(int index)
{
    if (!account_ || !slotPanel_) {
        return;
    }
    // The stored slot, not what the window shows, decides between opening a record and taking an
    // empty slot.
    const Slot slot = records().slots.at(account_->id, index);
    if (!slot.empty()) {
        std::exchange(slotPanel_, nullptr)->close();
        Value ret = indexResult(index);
        ret.asObject().set("title", slot.title);
        ret.asObject().set("data", slot.data);
        send(PortalEvent::GET_USER_DATA, std::move(ret));
        return;
    }
    // The fresh record is stored before the window closes, because SAVE_BACK_INDEX promises the
    // game that the slot already holds it.
    if (!store(freshTitle_, freshRecord_, index)) {
        // The window stays, so that the player can take a slot again.
        send(PortalEvent::NET_SAVE_ERROR);
        return;
    }
    std::exchange(slotPanel_, nullptr)->close();
    send(PortalEvent::SAVE_BACK_INDEX, indexResult(index));
}

void DevicePortal::slotDeleted(int index)
{
    if (!account_ || !slotPanel_) {
        return;
    }
    try {
        records().slots.clear(account_->id, index);
    } catch (const StorageError&) {
        common::view::alert::Alert::showMsg(kNotDeleted);
        return;
    }
    // Reads the slots again so that the deleted one appears empty and can be taken in the same
    // window.
    slotPanel_->show(records().slots.of(account_->id));
}

void DevicePortal::saveToSlot(const std::string& title, const std::string& record, bool askFirst, int index)
{
    // The index is checked before any slot is read, so a bad one becomes an error event instead of
    // an exception.
    if (!account_ || !SaveSlots::valid(index)) {
        send(PortalEvent::NET_SAVE_ERROR);
        return;
    }
    if (askFirst && !records().slots.at(account_->id, index).empty()) {
        // The question is answered later, so the callbacks hold a Ref to the portal and copies of
        // the record. The profile id is kept because the player may change meanwhile: asked under
        // id 1 and confirmed under id 2, nothing is written and NET_SAVE_ERROR is sent.
        auto self = this->self<DevicePortal>();
        const int profile = account_->id;
        // Slots count from 0 in code and from 1 for the player: index 0 is shown as 档案1.
        common::view::alert::Alert::yesno(
            kOverwriteTitle, "档案" + std::to_string(index + 1) + "已有存档，要覆盖吗？",
            [self, profile, title, record, index] {
                if (self->account_ && self->account_->id == profile) {
                    self->writeSlot(title, record, index);
                } else {
                    self->send(PortalEvent::NET_SAVE_ERROR);
                }
            },
            [self] { self->send(PortalEvent::NET_SAVE_ERROR); });
        return;
    }
    writeSlot(title, record, index);
}

Slot DevicePortal::slot(int index)
{
    if (!account_) {
        throw std::logic_error("the portal has no account to read a slot of");
    }
    return records().slots.at(account_->id, index);
}

void DevicePortal::clearSlot(int index)
{
    if (!account_ || !SaveSlots::valid(index)) {
        send(PortalEvent::NET_SAVE_ERROR);
        return;
    }
    try {
        if (take(Fault::SaveFailed)) {
            throw StorageError("the slot cannot be written");
        }
        records().slots.clear(account_->id, index);
    } catch (const StorageError&) {
        send(PortalEvent::NET_SAVE_ERROR);
        return;
    }
    send(PortalEvent::SLOT_CLEARED, indexResult(index));
}

bool DevicePortal::store(const std::string& title, const std::string& record, int index)
{
    try {
        // A requested failure is thrown as a StorageError so that it takes the same path as a real
        // one.
        if (take(Fault::SaveFailed)) {
            throw StorageError("the slot cannot be written");
        }
        records().slots.write(account_->id, index, title, record, Clock::wallSeconds());
    } catch (const StorageError&) {
        return false;
    }
    return true;
}

void DevicePortal::writeSlot(const std::string& title, const std::string& record, int index)
{
    if (store(title, record, index)) {
        send(PortalEvent::SAVE_USER_DATA, indexResult(index));
    } else {
        send(PortalEvent::NET_SAVE_ERROR);
    }
}

bool DevicePortal::validEntry(const Value& entry)
{
    // The object test comes first, since the keys are looked up only on an object. "extra" is not
    // checked and is passed on as it came.
    return entry.isObject() && (entry["rId"].isString() || entry["rId"].isNumber()) && entry["score"].isNumber();
}

void DevicePortal::submitScores(int slot, const Value& entries)
{
    const auto submit = PortalCode::RANK_SUBMIT;
    // Submit and fetch share this fault; whichever is called first uses it up, even without a
    // login.
    if (take(Fault::RankingFailed)) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, submit, PortalCode::UNAVAILABLE, kRankingDown);
        return;
    }
    if (!account_) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, submit, PortalCode::NOT_LOGGED_IN, kRankingLogin);
        return;
    }
    // The whole list is checked before the first entry is stored: one bad entry among three means
    // none is submitted. Emptiness needs its own test because all_of is true for an empty list.
    if (!entries.isArray() || entries.asArray().empty() ||
        !std::all_of(entries.asArray().begin(), entries.asArray().end(), validEntry)) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, submit, PortalCode::BAD_REQUEST, kRankingRequest);
        return;
    }
    try {
        for (const Value& entry : entries.asArray()) {
            records().ranks.submit(entry["rId"].toString(), account_->id, slot, entry["score"].toNumber(),
                entry["extra"], Clock::wallSeconds());
        }
    } catch (const StorageError&) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, submit, PortalCode::STORAGE_FAILED, kRankingStorage);
        return;
    }
    sendRanking(PortalEvent::RANK_LIST_SUCCESS, submit, PortalCode::OK, "");
}

void DevicePortal::fetchRanking(const std::string& rankId, int pageSize, int page)
{
    const auto fetch = PortalCode::RANK_PAGE;
    if (take(Fault::RankingFailed)) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, fetch, PortalCode::UNAVAILABLE, kRankingDown);
        return;
    }
    // Pages count from 1, so page 0 is refused before storage is touched. No account is needed to
    // read a ranking.
    if (pageSize < 1 || page < 1) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, fetch, PortalCode::BAD_REQUEST, kRankingRequest);
        return;
    }
    Value rows;
    try {
        rows = records().ranks.page(rankId, pageSize, page);
    } catch (const StorageError&) {
        sendRanking(PortalEvent::RANK_LIST_ERROR, fetch, PortalCode::STORAGE_FAILED, kRankingStorage);
        return;
    }
    sendRanking(PortalEvent::RANK_LIST_SUCCESS, fetch, PortalCode::OK, "", std::move(rows));
}

} // namespace portal::device
