#pragma once
// The background and key handler: silent and nearly asleep while the application is in the background,
// the Home key as a trip to the background, and the wrapper's quit request as the end of the application.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <optional>

namespace mobile::android {

class NE : public runtime::core::Object {
public:
    // The frame rate of the background: the loop then wakes only for timers and notices.
    static constexpr double kBackgroundFrameRate = 0.0000001;
    // How often an exit that the system tried to hold off is asked for again.
    static constexpr double kExitRetryMs = 100;

    // The one instance, made on first use.
    static NE& getIns();

    // Writes "init NE"; throws "NE ins exists already" when an instance was made before.
    NE();

    // Starts the handler; only the first call does anything.
    void init();
    // Ends the application; also the handler of the wrapper's quit request.
    void quitGame(runtime::core::Event* event = nullptr);

    bool gamePaused = false;
    bool started() const { return started_; }

private:
    void bgMode();
    void slowDown();
    void fgMode();
    void keyDown(runtime::core::Event& event);
    void quitRequested(runtime::core::Event& event);
    void exiting(runtime::core::Event& event);
    void exitAgain();

    double foregroundFrameRate_ = 0;
    bool started_ = false;
    bool retrying_ = false;
    // The global volume the application had when it went to the background; none in the foreground.
    std::optional<double> volumeBeforeBackground_;
};

} // namespace mobile::android
