#pragma once
// The application layer's fixed choices: skin symbol names, fade and message times, retry and sound
// limits, the buttons' input mode. Static and writable; nothing in the system writes them, so these
// defaults hold unless the host changes them before start-up.

#include <string>

namespace common {

struct SysSetting {
    // Deployment platform (a value of utils::Platform); the display loader skips the cross-domain policy
    // check only on "ios".
    static inline std::string platform = "web";
    // Language of the texts (a value of utils::Language).
    static inline std::string lang = "chs";
    // Path of the configuration document.
    static inline std::string configFileSrc = "config.xml";
    // Retries of a failed resource load: four attempts in all with the default.
    static inline int maxRetry = 3;
    // A new effect sound of a name is refused while that name's count is above this.
    static inline int maxSoundChannel = 6;
    // Fade-in and fade-out of fading panels, in seconds; 0 shows and hides them at once.
    static inline double alphaPopPanelTime = 0.3;
    // Buttons show the hand cursor and act as buttons for the runtime.
    static inline bool buttonUseHandCursor = false;
    // Buttons listen for touch events instead of mouse events.
    static inline bool buttonUseTouchEvent = false;
    // Every image box fades its pictures in, over imgContainerAlphaTime milliseconds.
    static inline bool imgContainerAlphaMode = false;
    static inline int imgContainerAlphaTime = 500;
    // Library symbols of the shared skins.
    static inline std::string base9GridName = "skin.TipBackground";
    static inline std::string baseWaitingPanel = "skin.WaitingPanelUI";
    static inline std::string baseYesNoPanel = "skin.YesNoPanelUI";
    static inline std::string baseYesPanel = "skin.YesPanelUI";
    static inline std::string baseTextTipUIName = "skin.TextTipUI";
    static inline std::string baseScreenMsg = "skin.ScreenMsgUI";
    static inline std::string tguWaitingPanel = "skin.TGUWaitingPanelUI";
    // Opacity of the dimming mask under pop-up panels, 0 to 1.
    static inline double popMaskAlpha = 0.4;
    // Milliseconds between two floating screen messages.
    static inline double screenDelay = 350;
};

} // namespace common
