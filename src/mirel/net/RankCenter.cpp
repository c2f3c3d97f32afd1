#include "mirel/net/RankCenter.h"

#include "common/driver/StageDriver.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/element/MasterVo.h"
#include "mirel/net/NetCenter.h"
#include "runtime/text/HtmlText.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mirel::net {

using portal::PortalEvent;
using runtime::core::Dictionary;
using runtime::core::Value;

namespace {

runtime::display::Stage& stage()
{
    if (!common::driver::StageDriver::stage) {
        throw std::logic_error("RankCenter needs the stage: start StageDriver first");
    }
    return *common::driver::StageDriver::stage;
}

std::string rankId() { return data::Table::settings2().rank_id.get(); }

// The one entry of a submit: the ranking, the charm, and the name shown beside it.
Value submittedEntry(const element::MasterVo& player)
{
    Dictionary extra;
    extra.set("name", player.name);
    Dictionary entry;
    entry.set("rId", rankId());
    entry.set("score", player.ml());
    entry.set("extra", std::move(extra));
    return Value(runtime::core::Array{Value(std::move(entry))});
}

std::string field(const Value& result, const char* name)
{
    return runtime::text::HtmlText::escape(result[name].toString());
}

} // namespace

void RankCenter::listen(RankCenter& center)
{
    // A listener of the same handler is added once, so every answer is handled once.
    stage().addEventListener(PortalEvent::RANK_LIST_SUCCESS, {&center, &RankCenter::successHandler});
    stage().addEventListener(PortalEvent::RANK_LIST_ERROR, {&center, &RankCenter::errorHandler});
}

void RankCenter::submitML(Submitted onSubmitted)
{
    submitFunc_ = std::move(onSubmitted);
    status = kSubmitPhase;
    listen(*this);
    const auto net = NetCenter::getIns();
    NetCenter::serviceHold()->submitScores(net->dataslot, submittedEntry(*Game::currentMaster()));
}

void RankCenter::getRankList(Rows onRows)
{
    fetchFunc_ = std::move(onRows);
    status = kFetchPhase;
    listen(*this);
    NetCenter::serviceHold()->fetchRanking(rankId(), kPageSize, kFirstPage);
}

void RankCenter::successHandler(PortalEvent& event)
{
    // Read only: a result that is not a record names no operation, rather than failing.
    const Value& result = event.data;
    const std::string apiName = result["apiName"].toString();
    if (std::find(std::begin(kPageAnswers), std::end(kPageAnswers), apiName) != std::end(kPageAnswers)) {
        // Cleared first, so that a callback may ask for the list again.
        if (auto rows = std::exchange(fetchFunc_, nullptr)) {
            rows(result["data"]);
        }
    } else if (apiName == kSubmitAnswer) {
        if (auto submitted = submitFunc_) {
            submitted();
        }
    }
}

void RankCenter::errorHandler(PortalEvent& event)
{
    common::view::alert::Alert::yes(kErrorTitle, errorText(status, event.data));
    if (auto rows = std::exchange(fetchFunc_, nullptr)) {
        rows(Value::array());
    }
}

std::string RankCenter::errorText(const std::string& phase, const Value& result)
{
    return "获取排行出错:" + phase + "_apiFlag:" + field(result, "apiName") + "   errorCode:" + field(result, "code") +
        "   message:" + field(result, "message");
}

} // namespace mirel::net
