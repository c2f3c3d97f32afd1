#pragma once
// The games portal as the game sees it: login, save slots, server time, a ranking and a word check. Every
// operation answers later, with a PortalEvent on the stage (the word check on the tools service), and
// never inside the call; a portal that never answers leaves its caller waiting.

#include "portal/ToolsService.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <string>

namespace portal {

class PortalService : public runtime::core::Object {
public:
    // SERVER_TIME.
    virtual void askServerTime() = 0;
    // The portal's login: LOG_RETURN with the account; USER_LOGIN_OUT whenever the player leaves it.
    virtual void showLogin() = 0;
    // The save-slot window with this title. Opening a slot answers GET_USER_DATA; taking an empty one
    // stores `freshRecord` there and answers SAVE_BACK_INDEX. Notices: NET_GET_ERROR, MULTIPLE_ERROR,
    // GET_DATA_EXCEP, and NET_SAVE_ERROR when the fresh record cannot be stored.
    virtual void showSaveSlots(const std::string& title, const std::string& freshRecord) = 0;
    // Replaces the record in the slot: SAVE_USER_DATA, or NET_SAVE_ERROR. With `askFirst` the player is
    // asked before a slot that holds a record is overwritten, and declining answers NET_SAVE_ERROR.
    virtual void saveToSlot(const std::string& title, const std::string& record, bool askFirst, int index) = 0;
    // Empties the slot, as the player's delete in the save-slot window does: SLOT_CLEARED, or
    // NET_SAVE_ERROR when the slot keeps its record.
    virtual void clearSlot(int index) = 0;
    // Entries [{"rId", "score", "extra"}] for the heroine of a slot: RANK_LIST_SUCCESS with apiName
    // RANK_SUBMIT, or RANK_LIST_ERROR.
    virtual void submitScores(int slot, const runtime::core::Value& entries) = 0;
    // A page (from 1) of a ranking: RANK_LIST_SUCCESS with apiName RANK_PAGE and data, the rows
    // [{"rank", "score", "extra"}] in ranking order; or RANK_LIST_ERROR.
    virtual void fetchRanking(const std::string& rankId, int pageSize, int page) = 0;
    // The one tools service of this portal.
    virtual runtime::core::Ref<ToolsService> tools() = 0;
};

} // namespace portal
