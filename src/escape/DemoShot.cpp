/*
 * Holds the shot on its last frame and replays it from frame 1 when the button there is clicked.
 */
#include "DemoShot.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"

namespace escape {

void DemoShot::constructed()
{
    MovieClip::constructed();
    addFrameScript(kLastFrame, {this, &DemoShot::atEnd});
}

void DemoShot::atEnd()
{
    stop();
    // Without a child of this name the shot simply holds.
    if (auto button = getChildByName("again")) {
        button->addEventListener(runtime::display::MouseEvent::CLICK, {this, &DemoShot::again});
    }
}

void DemoShot::again() { gotoAndPlay(1); }

} // namespace escape
