/*
 * Draws chosen frames of a library symbol into pixel buffers, each with a label. take() makes one
 * object of the symbol, keeps it on a work stage and steps it to each frame asked for; draw()
 * borrows it for a stage the size of the shot, renders it there and hands it back. The shots share
 * that one object and stepping goes forward only, so the frames are to be given in rising order.
 */
#include "FrameShots.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/display/Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace clipview {

namespace {

using runtime::core::make;
using runtime::core::Ref;

// The largest shot side in device pixels; larger drawings are cut.
constexpr int kMaxSide = 8192;
// Gives an empty area a stage all the same: a width of 0 becomes 8, while one of 100.2 becomes
// 101.
constexpr int kMinSide = 8;

Shot draw(
    runtime::display::DisplayObject& object, const runtime::geom::Rectangle& area, const FrameShots::Options& options)
{
    int width = std::clamp(static_cast<int>(std::ceil(area.width)), kMinSide, kMaxSide);
    int height = std::clamp(static_cast<int>(std::ceil(area.height)), kMinSide, kMaxSide);
    auto stage = make<runtime::display::Stage>(width, height);
    stage->setColor(options.background);
    Shot shot;
    shot.width = std::min(kMaxSide, static_cast<int>(std::ceil(width * options.scale)));
    shot.height = std::min(kMaxSide, static_cast<int>(std::ceil(height * options.scale)));
    stage->hostResize(shot.width, shot.height, options.scale);
    // Read before addChild() below moves the object to the shot's stage; afterwards parent() would
    // no longer be the stage it came from.
    auto* parent = object.parent();
    Ref<runtime::display::DisplayObject> keep = object.self<runtime::display::DisplayObject>();
    object.setPosition(-area.x, -area.y);
    stage->addChild(keep);
    shot.pixels.assign(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height), 0);
    stage->hostRender(shot.pixels.data(), shot.width, shot.height, shot.width * 4);
    stage->removeChild(object);
    // take() measures the next frame's bounds on its own stage, so a shift left here would be
    // counted into them.
    object.setPosition(0, 0);
    if (parent != nullptr) {
        parent->addChild(keep);
    }
    return shot;
}

} // namespace

int FrameShots::totalFrames(runtime::clip::Library& library, const std::string& symbol)
{
    auto found = library.find(symbol);
    return found && found->kind == runtime::clip::Symbol::Kind::Clip ? found->totalFrames : 1;
}

std::vector<Shot> FrameShots::take(
    runtime::clip::Library& library, const std::string& name, const std::vector<int>& frames, const Options& options)
{
    std::vector<Shot> shots;
    auto symbol = library.find(name);
    auto object = library.create(name);
    if (!symbol || !object) {
        return shots;
    }
    // A stage of the game's size: a camera without a view of its own frames that.
    auto work = make<runtime::display::Stage>(options.stageWidth, options.stageHeight);
    work->addChild(object);
    auto clip = runtime::core::cast<runtime::clip::MovieClip>(object);
    // A clip starts on its first frame, so asking for 3 takes two steps; asking for 3 again takes
    // none.
    int at = 1;
    for (int frame : frames) {
        if (clip) {
            // Step to the frame as the game plays it: the clips already there move on first, then the
            // symbol's next frame makes its new children, which start from their first frame.
            while (at < frame) {
                work->hostEnterFrame();
                clip->gotoAndStop(++at);
            }
        }
        runtime::geom::Rectangle area;
        if (symbol->viewWidth > 0) {
            area = {0, 0, symbol->viewWidth, symbol->viewHeight};
        } else if (symbol->hasCamera) {
            area = {0, 0, static_cast<double>(options.stageWidth), static_cast<double>(options.stageHeight)};
        } else {
            area = object->getVisualBounds(work.get()).roundedOut().inflated(options.margin, options.margin);
        }
        Shot shot = draw(*object, area, options);
        // Frame 5 with a frame label "open" reads "5 open"; a symbol that is not a clip gets an
        // empty label.
        std::string label = clip ? fmt::format("{}", frame) : std::string();
        if (clip) {
            for (const auto& frameLabel : clip->labels()) {
                if (frameLabel.frame == frame) {
                    label += " " + frameLabel.name;
                }
            }
        }
        shot.label = label;
        shots.push_back(std::move(shot));
    }
    return shots;
}

} // namespace clipview
