#pragma once
// The player's two sound switches, music and effects: remembered in local storage under "bgm" and
// "effect", and put into effect in the sound centre and the story engine. A switch that was never
// stored is on; only a stored false is off. The host applies the stored switches when the game starts,
// so that the settings dialog's buttons and what plays always agree.

#include <string_view>

namespace mirel::panel::setting {

class SoundSwitches {
public:
    static constexpr std::string_view kMusicKey = "bgm";
    static constexpr std::string_view kEffectKey = "effect";

    static bool stored(std::string_view key);
    // Writes the switch at once.
    static void store(std::string_view key, bool on);

    // Both stored switches into effect.
    static void applyStored();
    // The sound centre's music switch, and the story sounds' volume factor: 1 with music, 0 without.
    static void setMusic(bool on);
    static void setEffects(bool on);
};

} // namespace mirel::panel::setting
