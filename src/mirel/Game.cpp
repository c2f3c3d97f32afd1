/*
 * Applies the game's rules to the player record that the saving layer places in master. Each rule
 * fetches the record through record(), changes it in memory and, where the player should know,
 * raises a message or dialog. Only the fashion word is saved here; after the other rules, saving
 * is left to the caller. Gaining a card leads on to gaining its tasks, and finishing a task
 * unlocks the next ones.
 */
#include "mirel/Game.h"

#include "common/center/SoundCenter.h"
#include "common/driver/ClockDriver.h"
#include "common/view/alert/Alert.h"
#include "mirel/data/Table.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Event.h"
#include "tkit/utils/Paster.h"
#include "tkit/utils/Random.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"
#include "tkit/utils/core/Singleton.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirel {

using common::driver::ClockDriver;
using common::view::alert::Alert;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::utils::Paster;
using tkit::utils::debug::CT;

namespace {

// "trace_mode" turns the debug shortcuts on with this value.
constexpr double kTraceOn = 1;

std::string marked(std::string_view text, std::string_view color)
{
    return Paster::font(text, Value(color), nullptr, true);
}

// The local weekday of a game-clock second, 0 for Sunday.
std::int32_t weekday(std::int32_t seconds)
{
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_wday;
}

} // namespace

Ref<Game> Game::getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<Game>(); }

// Fails loudly when no record has been created or loaded yet. The reference belongs to master, so
// don't keep it beyond a point where master may be replaced.
element::MasterVo& Game::record() const
{
    if (!master) {
        throw std::logic_error("Game has no player record yet");
    }
    return *master;
}

void Game::sendRoleChangeEvent()
{
    tkit::utils::broadcast::GlobalBroadcast::dispatchEvent(runtime::core::Event(std::string(ROLE_INFO_CHANGE)));
}

// A missing setting counts as off, and so does any number other than 1.
bool Game::traceMode()
{
    const auto& value = data::Table::settings2().trace_mode.optional();
    return value && *value == kTraceOn;
}

std::string Game::color_money(std::string_view text) { return marked(text, kMoneyColor); }

std::string Game::color_money2(std::string_view text) { return marked(text, kMoney2Color); }

std::int32_t Game::getCardNum() { return getIns()->record().cardCount(); }

std::string Game::weekWordType()
{
    element::MasterVo& player = record();
    const std::int32_t today = weekday(ClockDriver::timestamp());
    std::vector<std::string> words;
    // A type shared by several rows enters the list once per row.
    for (const auto& [word, row] : data::Table::fashions()) {
        words.push_back(row.type);
    }
    // A record without a word draws one at once, whatever the weekday; without any fashion row there is
    // nothing to draw, and the empty word is kept until the weekday changes.
    const bool lacksWord = player.weekWordType.empty() && !words.empty();
    if (today != player.weekWordDay || lacksWord) {
        // Checked before the record is touched, so a failure leaves the old day and word in place.
        if (!saver_) {
            throw std::logic_error("Game has no saving layer to keep the fashion word");
        }
        player.weekWordDay = today;
        player.weekWordType = tkit::utils::Random::element(words).value_or("");
        saver_->save();
    }
    return player.weekWordType;
}

void Game::abandonTask(std::string_view taskId)
{
    // The id is used in two forms: as a number for the sheet and the held tasks, and as the given
    // text for the loose comparison with the contracts.
    element::MasterVo& player = record();
    const Value given(taskId);
    const std::int32_t id = given.toInt();
    // A contract whose row has left the sheet has no fee to read and costs nothing.
    if (const element::TaskVo contract(id); contract.hasTable()) {
        player.addMoney1(-contract.getDropTaskMoney());
    }
    std::erase_if(player.workerTask, [&](const Ref<element::TaskVo>& contract) {
        return runtime::core::convert::looseEquals(Value(contract->id), given);
    });
    Alert::showMsg("解除了任务合约");
    sendRoleChangeEvent();
    player.removeTask(id);
}

void Game::checkLevelUp()
{
    element::MasterVo& player = record();
    // Tested once ahead of the loop, so a rise of three levels chimes once but shows three
    // dialogs.
    if (player.checkCanLevelUp()) {
        common::center::SoundCenter::getInstance()->play(kLevelUpSound);
    }
    // Ends only because levelUp changes what checkCanLevelUp reads.
    while (player.checkCanLevelUp()) {
        player.levelUp();
        Alert::yes("升级！", "恭喜！等级提升到：<b>" + std::to_string(player.level) + "</b>");
    }
}

void Game::finishTask(const Ref<element::TaskVo>& task)
{
    element::MasterVo& player = record();
    // Read once, so all garments and the worker's search time carry the same second.
    const std::int32_t now = ClockDriver::timestamp();
    task->unlock = true;
    task->complete = true;
    player.putTask(task);

    for (const std::int32_t next : task->nextTask()) {
        auto unlocked = make<element::TaskVo>(next);
        // An id the sheet no longer has would be a task nobody can show or play.
        if (!unlocked->hasTable()) {
            CT::trace("no task", next);
            continue;
        }
        unlocked->unlock = true;
        player.putTask(unlocked);
        Alert::showMsg("解锁了新的任务 【" + unlocked->name() + "】");
    }
    for (const std::int32_t cloth : task->award()) {
        player.giveCloth(cloth, now);
    }
    if (task->type() == data::TaskRow::kWork) {
        const auto maxWork = data::Table::settings2().max_work.get();
        // The size must be read before the contract is erased below. With max_work at 3 and three
        // contracts held, finishing one frees a place and the search starts now; with two held,
        // startFindTime stays as it was.
        if (player.worker && std::cmp_equal(player.workerTask.size(), maxWork)) {
            player.worker->startFindTime = now;
        }
        std::erase_if(
            player.workerTask, [&](const Ref<element::TaskVo>& contract) { return contract->id == task->id; });
    }
    CT::trace("完成任务：", task->id);
    // The title rows hold their task as text, so the id is compared as text.
    const std::string id = std::to_string(task->id);
    // The loop doesn't stop at a match: if several titles name this task, each shows its dialog
    // and the last one in table order stays.
    for (const auto& [level, row] : data::Table::titles()) {
        CT::trace("title", task->id, row.getTask);
        if (row.getTask == id) {
            Alert::yes("恭喜你！", marked("获得了新的称号【" + row.name + "】！", kTitleColor));
            player.titleLevel = row.level;
        }
    }
}

void Game::getCard(std::int32_t cardId)
{
    auto card = make<element::CardVo>(cardId);
    // The card is recorded even when the sheet has no row for it; only its tasks need the row.
    record().putCard(card);
    if (card->hasTable()) {
        for (const std::int32_t taskId : card->tasks()) {
            getTask(taskId);
        }
    }
}

void Game::getTask(std::int32_t taskId) { record().enterTask(taskId); }

} // namespace mirel
