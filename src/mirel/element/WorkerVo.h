#pragma once
// The agency's worker, kept in the player record: it finds a new work contract every "worker_time"
// seconds of the game clock (sooner while the poster card is a speed card) while fewer than "max_work"
// are held and the heroine's title admits one she does not hold. It keeps no timer: every question is answered from the
// clock when it is asked, so time that passed while the game was closed counts as soon as the record is back.

#include "common/utils/QoObject.h"
#include "mirel/element/TaskVo.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::element {

class CardVo;
class MasterVo;

class WorkerVo : public common::utils::QoObject {
public:
    static constexpr std::int32_t kId = 1020301;
    // The id that records of an older form carry.
    static constexpr std::int32_t kOldId = 1;

    // A worker whose search starts now, at the settings' pace.
    WorkerVo();

    std::int32_t id = kId;
    // Seconds per find: periodFor the poster card.
    std::int32_t findTime = 0;
    // When the current search period began, on the game clock.
    std::int32_t startFindTime = 0;
    // Kept in the stored form; not read.
    runtime::core::Value typeCount = runtime::core::Value::object();
    // The last look found no contract the title admits.
    bool empty = false;

    // The stored worker, at the current settings' pace.
    void readObject(const runtime::core::Value& obj) override;

    // The seconds between two finds: the settings' "worker_time", shortened while the poster card is a
    // speed card by its share (600 s with a card of 0.2 is 500 s), a fraction cut, at least 1.
    static std::int32_t periodFor(const CardVo* poster);

    // Seconds left in the current period, never below 0. A period that would begin in the future (a
    // record kept on an older clock) begins now.
    std::int32_t getCountDown();
    // Whether no contract is left for the record's title.
    bool checkEmpty(const MasterVo& master) const;
    // Makes every find that has fallen due, one period each, until the countdown runs again, the list
    // is full or no contract is left; the time beyond the last whole period carries over. Returns the
    // number of finds, so the work list knows to show them.
    int autoCheck(MasterVo& master);
    // Makes one find now, whatever the countdown: enters the contract into the record and appends it to
    // its contracts. A style poster card makes every so many finds prefer contracts of its style. Finds
    // nothing, and returns none, when no contract is left.
    runtime::core::Ref<TaskVo> getRandomTask(MasterVo& master);

    // The ids of the contracts a find can pick: work tasks the record does not hold whose title is the
    // record's, or one below it from title level 2 on.
    std::vector<std::int32_t> candidates(const MasterVo& master) const;

    BOOST_DESCRIBE_CLASS(WorkerVo, (common::utils::QoObject), (id, findTime, startFindTime, typeCount, empty), (), ())

private:
    void settleStart(std::int32_t now);
    // The candidates that a style card of that word prefers.
    static std::vector<std::int32_t> ofStyle(const std::vector<std::int32_t>& ids, const std::string& style);
};

} // namespace mirel::element
