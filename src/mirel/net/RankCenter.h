#pragma once
// The charm ranking on the games portal: puts the player's charm on the list and fetches its first page.
// Answers come as stage events and are matched to the waiting callback by the operation that answered,
// not by request, so a newer request of a kind replaces the callback of the one before it. A portal error
// is told in a dialog that names the phase of the last request.

#include "portal/PortalEvent.h"
#include "runtime/core/Value.h"
#include "tkit/utils/core/Singleton.h"

#include <functional>
#include <string>
#include <string_view>

namespace mirel::net {

class RankCenter : public tkit::utils::core::Singleton {
public:
    // The phases that `status` names.
    static constexpr const char* kSubmitPhase = "提交阶段";
    static constexpr const char* kFetchPhase = "获取阶段";
    // The one page fetched.
    static constexpr int kPageSize = 100;
    static constexpr int kFirstPage = 1;
    // "apiName" of the answers: the pages of a list, and a submit.
    static constexpr std::string_view kPageAnswers[] = {"1", "2", "4"};
    static constexpr std::string_view kSubmitAnswer = "3";
    static constexpr const char* kErrorTitle = "出错";

    using Submitted = std::function<void()>;
    using Rows = std::function<void(const runtime::core::Value& rows)>;

    static Ref<RankCenter> getIns() { return getInstanceOrCreate<RankCenter>(); }

    // The phase of the last request; empty before the first.
    std::string status;

    // Submits the player's charm under her name, for the slot of her record. The callback runs on every
    // submit answer until another submit replaces it.
    void submitML(Submitted onSubmitted);
    // Fetches the first page; the callback runs once, with the rows, or with none after an error.
    void getRankList(Rows onRows);

    // The error dialog's text for an answer's result record in a phase.
    static std::string errorText(const std::string& phase, const runtime::core::Value& result);

private:
    // Both answers are heard from the first request on, once however many requests follow.
    static void listen(RankCenter& center);
    void successHandler(portal::PortalEvent& event);
    void errorHandler(portal::PortalEvent& event);

    Submitted submitFunc_;
    Rows fetchFunc_;
};

} // namespace mirel::net
