#pragma once
// The framework's settings: static, writable at run time, read where they are used. Nothing in the
// system writes them, so these defaults hold unless the host changes them before start-up.

namespace tkit {

struct TkitSetting {
    // Pointer moves let pass between two alpha hit tests of the bitmap mouse sprites and clips.
    static inline int bitMouseAccuracy = 3;
    // A frame gap longer than this, in milliseconds, raises the time-cheat signal.
    static inline int minCheatTime = 3000;
    // Switches the caller-tagged trace lines and object dumps on.
    static inline bool traceMode = true;
    // The scale of every skinned component, on both axes.
    static inline double UIScale = 1;
    // Disk space asked for, in bytes, each time a local storage area is written; 0 asks for nothing more.
    static inline int maxLocalSpace = 0;
};

} // namespace tkit
