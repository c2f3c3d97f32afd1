#pragma once
// An answer of the games portal, dispatched on the stage (or, for the word check, on the tools service).
// The save-slot and login answers carry their result object in `ret`; the ranking answers a result
// record {"apiName", "code", "message", "data"} and the server time its text in `data`.

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace portal {

class PortalEvent : public runtime::core::Event {
public:
    // data: "YYYY-MM-DD hh:mm:ss" in the portal's local time, "" when it has none.
    static constexpr std::string_view SERVER_TIME = "serverTimeEvent";
    // ret: the account {"uid", "name"}.
    static constexpr std::string_view LOG_RETURN = "logreturn";
    static constexpr std::string_view USER_LOGIN_OUT = "userLoginOut";
    // ret: {"index", "title", "data"}: the slot the player opened and the record text in it.
    static constexpr std::string_view GET_USER_DATA = "getuserdata";
    // ret: {"index"}: the empty slot the player took, which now holds the fresh record.
    static constexpr std::string_view SAVE_BACK_INDEX = "saveBackIndex";
    static constexpr std::string_view NET_GET_ERROR = "netGetError";
    // The game is open twice on the same slots.
    static constexpr std::string_view MULTIPLE_ERROR = "multipleError";
    // ret: {"status"}: what is wrong with the account.
    static constexpr std::string_view GET_DATA_EXCEP = "getDataExcep";
    // ret: {"index"}.
    static constexpr std::string_view SAVE_USER_DATA = "saveuserdata";
    static constexpr std::string_view NET_SAVE_ERROR = "netSaveError";
    // ret: {"index"}: the slot is empty now.
    static constexpr std::string_view SLOT_CLEARED = "slotCleared";
    static constexpr std::string_view RANK_LIST_SUCCESS = "rankListSuccess";
    static constexpr std::string_view RANK_LIST_ERROR = "rankListError";
    // Of the tools service: ready, could not start, and a checked word (data: the JSON answer text).
    static constexpr std::string_view INIT_SERVICE = "init_service";
    static constexpr std::string_view CHECK_BAD_WORDS_ERROR = "check_bad_words_error";
    static constexpr std::string_view BAD_WORDS_CHECKED = "check_bad_words_result";

    explicit PortalEvent(std::string_view type, runtime::core::Value result = {}, runtime::core::Value payload = {})
        : Event(std::string(type))
        , ret(std::move(result))
        , data(std::move(payload))
    {
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<PortalEvent>(*this); }

    runtime::core::Value ret;
    runtime::core::Value data;
};

} // namespace portal
