#pragma once
// The work list's rules, apart from its screen: which rows it shows, the quick fill that pays premium
// coins for the worker to fill the list at once, the cancel that frees a place, and how the worker's
// countdown reads. They change only the record and the game clock's reading, so they are tested without
// any display.

#include "mirel/element/MasterVo.h"
#include "mirel/element/TaskVo.h"
#include "runtime/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace mirel::panel::task {

class WorkList {
public:
    enum class Fill { Done, ListFull, NotEnoughCoins };

    struct FillResult {
        Fill outcome = Fill::Done;
        // Contracts the fill added.
        int found = 0;
        // The worker ran out of contracts before the list was full.
        bool ranOut = false;
    };

    // Most contracts the list holds ("max_work"), never below 0.
    static std::size_t maxWork();
    // Price of a quick fill in premium coins ("quick_fill").
    static std::int32_t fillPrice();
    // Whether the record holds "max_work" contracts or more, so that the worker rests.
    static bool isFull(const element::MasterVo& master);

    // The list's rows: the contracts in their order, newest last, then the worker while the list is not
    // full.
    static runtime::core::Value rows(const element::MasterVo& master);

    // The quick fill once the player has agreed to pay. A full list, or premium coins short of the price,
    // changes nothing. Otherwise the worker finds contracts until the list is full or none is left, its
    // search starts again now, and the price is paid.
    static FillResult quickFill(element::MasterVo& master);

    // Cancels a contract for its fee (coins never go below 0). A full list's worker rested, so the place
    // freed starts a fresh search from now; otherwise the running search goes on.
    static void cancel(element::MasterVo& master, const element::TaskVo& contract);

    // The worker's countdown: "mm:ss" under an hour, "h:mm:ss" from an hour on.
    static std::string countdownText(std::int32_t seconds);
};

} // namespace mirel::panel::task
