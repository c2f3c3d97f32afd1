#pragma once
// The failures a test can make the device portal report, each once, on the next operation it concerns.

namespace portal::device {

enum class Fault {
    // The save-slot window: the slots cannot be read, the game is open twice, the account is refused.
    ReadFailed,
    OpenTwice,
    AccountRefused,
    // Saving into a slot, storing the fresh record in the slot the player took, and clearing a slot.
    SaveFailed,
    // The next ranking submit or fetch.
    RankingFailed,
    // The next start of the tools service.
    ToolsFailed,
    // The next server time is "".
    NoServerTime,
};

} // namespace portal::device
