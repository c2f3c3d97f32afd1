#pragma once
// Shots of a symbol's frames, drawn by the stage as a game would show them: nested clips play along
// from frame 1, so each frame looks as it does when the symbol is played to it.

#include "SheetImage.h"

#include "runtime/clip/Library.h"

#include <cstdint>
#include <string>
#include <vector>

namespace clipview {

class FrameShots {
public:
    struct Options {
        double scale = 1;
        std::uint32_t background = 0xFFFFFF;
        // Added around what the frames draw.
        int margin = 4;
        // The game's stage, the view of a camera that names none.
        int stageWidth = 960;
        int stageHeight = 540;
    };

    // One shot per frame (ascending, each within 1..totalFrames); the labels say the frame and its label.
    static std::vector<Shot> take(runtime::clip::Library& library, const std::string& symbol,
        const std::vector<int>& frames, const Options& options);
    // The frames of a symbol: 1 for anything but a clip.
    static int totalFrames(runtime::clip::Library& library, const std::string& symbol);
};

} // namespace clipview
