#pragma once
// The stage kept for everyone: its size, placement against it, scale mode and full screen, and the
// functions called whenever it is resized.

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "tkit/driver/CallbackTable.h"

namespace common::driver {

using runtime::core::Ref;
using runtime::display::DisplayObject;
using runtime::display::Stage;

class StageDriver : public runtime::core::Object {
public:
    using Function = runtime::core::Callback<void()>;

    // The stage, empty until startup; held for the life of the process.
    static inline Ref<Stage> stage;

    // Sets no scaling with top-left alignment and keeps the stage.
    static void startup(const Ref<Stage>& stage);
    // These and the other operations on the stage fail with kNotInstalled before startup; only
    // setPosition and setCenter then do nothing.
    static int stageWidth();
    static int stageHeight();

    // A negative relation measures from the right (or bottom) edge; nothing happens without a stage.
    static void setPosition(DisplayObject& target, double relationX = 0, double relationY = 0);
    // Puts the target's origin, not its middle, at the stage centre.
    static void setCenter(DisplayObject& target, bool h = true, bool v = true);
    static void keepInStage(DisplayObject& target, double space = 0);
    // By the object's own bounds moved by its position; its scale and its parents are not considered.
    static bool isInScreen(const DisplayObject& obj);
    static void autoScaleMode();
    static void nonScaleMode();
    // A black frame around the stage on the cursor layer that hides whatever lies outside it.
    static void buildScreenOutShadow();
    static void openFullScreen();
    static void closeFullScreen();
    static void autoFullScreen();

    // The single instance; fails with kNotInstalled before startup.
    static Ref<StageDriver> getInstance();

    // Keeps func as a resize callback (one entry per function, its object held weakly: one that is gone
    // is forgotten) and calls it at once when asked.
    void regist(const Function& func, bool runWhenRegister = true);
    void remove(const Function& func);
    // Runs every callback as a resize would.
    void forceStageResize();

    static constexpr const char* kNotInstalled = "StageDriver未安装！";
    static constexpr int kShadowSide = 150;
    static constexpr int kShadowTop = 100;

protected:
    void constructed() override;

private:
    // The stage; fails with kNotInstalled before startup.
    static Stage& installed();
    void onResize(runtime::core::Event& event);

    // Resize callbacks are listeners: they do not keep a panel alive that nothing else keeps.
    tkit::driver::CallbackTable _stageDic{tkit::driver::CallbackTable::Hold::Weak};
};

} // namespace common::driver
