/*
 * Pairs a type name with one free value and passes both on when the event is cloned. The constants
 * are the texts that senders and listeners have to agree on, while the constructor accepts any
 * other text as a type too.
 */
#pragma once
// The event of the phone-services wrapper: the type names a game built on it may hear or send, and one
// free field of data.

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace event {

class GlobalEvent : public runtime::core::Event {
public:
    // The text need not match the constant's name: this one is lower case, while SHOW_ADMOB is
    // upper case. Use the constant rather than retyping it.
    static constexpr std::string_view REMOVE_ADMOB = "remove_admob";
    static constexpr std::string_view SHOW_ADMOB = "SHOW_ADMOB";
    static constexpr std::string_view QUIT = "QUIT";
    static constexpr std::string_view RUD_GENERAL = "RUD_GENERAL";
    static constexpr std::string_view RUD_RESET = "RUD_RESET";
    static constexpr std::string_view RUD_RESTART = "RUD_RESTART";
    static constexpr std::string_view LEFT_Pressed = "LEFT_Pressed";
    static constexpr std::string_view LEFT_Released = "LEFT_Released";
    static constexpr std::string_view RIGHT_Pressed = "RIGHT_Pressed";
    static constexpr std::string_view RIGHT_Released = "RIGHT_Released";
    static constexpr std::string_view UP_Pressed = "UP_Pressed";
    static constexpr std::string_view UP_Released = "UP_Released";
    static constexpr std::string_view DOWN_Pressed = "DOWN_Pressed";
    static constexpr std::string_view DOWN_Released = "DOWN_Released";
    static constexpr std::string_view BUY_CONSUMABLE = "BUY_CONSUMABLE";
    static constexpr std::string_view STOREKIT_BUY_COMPLETE = "Storekit_buy_complete";
    static constexpr std::string_view GAME_PAUSED = "game_paused";
    static constexpr std::string_view GAME_RESUME = "game_resume";
    static constexpr std::string_view GAME_DATA = "game_data";
    static constexpr std::string_view Jump_Released = "Jump_Released";
    static constexpr std::string_view Jump_Pressed = "Jump_Pressed";
    static constexpr std::string_view Attack_Released = "Attack_Released";
    static constexpr std::string_view Attack_Pressed = "Attack_Pressed";
    static constexpr std::string_view Fire_Released = "Fire_Released";
    static constexpr std::string_view Fire_Pressed = "Fire_Pressed";
    // The three video texts differ in style; only this one has an underscore.
    static constexpr std::string_view VIDEO_REWARDED = "Video_Rewarded";
    static constexpr std::string_view VIDEO_LOADFAILED = "VideoLoadFailed";
    static constexpr std::string_view VIDEO_RECEIVED = "VideoReceived";

    // Explicit, so a bare string never turns into an event by itself. With the type alone, the
    // data is an empty Value and the event neither bubbles nor can be cancelled.
    explicit GlobalEvent(
        std::string_view type, runtime::core::Value data = {}, bool bubbles = false, bool cancelable = false);

    // Public and not const, so whoever holds the event can replace it.
    runtime::core::Value data;

    // Keeps the class and the data in the copy; a field added here must be passed on there as
    // well.
    std::unique_ptr<runtime::core::Event> clone() const override;
    // "[GlobalEvent type="QUIT" bubbles=false cancelable=false eventPhase=2]"
    std::string toString() const;
};

} // namespace event
