/*
 * Renders display objects into bitmap frames that remember where their pixels lie relative to the
 * object's origin. One routine draws and trims a single picture; the two collectors call it in a
 * loop, once per timeline frame or once per rotation step. All of them work on the live object,
 * moving it, turning it or stepping its timeline. The rotated path therefore restores position and
 * parent, and the rotation collector restores the angle.
 */
#include "tkit/utils/FrameCatcher.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"
#include "tkit/utils/Searcher.h"

#include <algorithm>
#include <stdexcept>

namespace tkit::utils {

using display::structs::BitFrame;
using display::structs::FrameCollector;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;
using runtime::display::DisplayObject;

namespace {

constexpr double kFullCircle = 360;
constexpr std::uint32_t kAlphaMask = 0xFF000000;

struct Blur {
    double x = 0;
    double y = 0;
};

// The largest blur among the object's own filters; children's filters count for nothing.
Blur filterMargin(const DisplayObject& object)
{
    Blur blur;
    auto take = [&blur](double x, double y) {
        blur.x = std::max(blur.x, x);
        blur.y = std::max(blur.y, y);
    };
    for (const auto& filter : object.filters()) {
        if (auto b = std::dynamic_pointer_cast<runtime::display::BlurFilter>(filter)) {
            take(b->blurX, b->blurY);
        } else if (auto g = std::dynamic_pointer_cast<runtime::display::GlowFilter>(filter)) {
            take(g->blurX, g->blurY);
        } else if (auto d = std::dynamic_pointer_cast<runtime::display::DropShadowFilter>(filter)) {
            take(d->blurX, d->blurY);
        }
    }
    return blur;
}

} // namespace

// Draws onto a canvas large enough for the bounds and filter margins, then trims it to the visible
// pixels. The object must not be null.
Ref<BitFrame> FrameCatcher::catchFrame(const Ref<DisplayObject>& disobj)
{
    Ref<DisplayObject> drawn = disobj;
    Ref<runtime::display::DisplayObjectContainer> oldParent;
    double oldX = 0;
    double oldY = 0;
    Ref<runtime::display::Sprite> holder;
    // Bounds measured in an object's own coordinates do not include its own rotation. Inside an
    // unrotated holder the rotation becomes part of the content, so both the bounds and the
    // drawing take it in.
    if (disobj->rotation() != 0) {
        oldX = disobj->x();
        oldY = disobj->y();
        if (auto* parent = disobj->parent()) {
            oldParent = parent->self<runtime::display::DisplayObjectContainer>();
        }
        // At position 0 the holder's origin is the object's origin, which makes the offsets
        // independent of where the object stood.
        disobj->setPosition(0, 0);
        holder = make<runtime::display::Sprite>();
        holder->addChild(disobj);
        drawn = holder;
    }

    runtime::geom::Rectangle bounds = drawn->getBounds(drawn.get());
    // An object without area still gets a canvas; if one side is 0, both are set to 1.
    if (bounds.width == 0 || bounds.height == 0) {
        bounds.width = 1;
        bounds.height = 1;
    }
    Blur margin = holder ? Blur{} : filterMargin(*drawn);
    const double left = bounds.x - margin.x;
    const double top = bounds.y - margin.y;
    // The extra 1 makes up for the cut to an integer. Bounds of 10.4 with a margin of 4 need 18.4
    // pixels and get 19; a spare column is removed by the trimming below.
    const int width = static_cast<int>(bounds.width + 2 * margin.x + 1);
    const int height = static_cast<int>(bounds.height + 2 * margin.y + 1);
    auto canvas = make<BitmapData>(width, height, true, 0);
    runtime::geom::Matrix shift;
    // Moves the top left corner of bounds and margin to pixel (0, 0), since the content may start
    // at negative coordinates.
    shift.tx = -left;
    shift.ty = -top;
    canvas->draw(*drawn, shift, std::nullopt, runtime::display::BlendMode::Normal, std::nullopt, false);

    double offsetX = left;
    double offsetY = top;
    const runtime::geom::Rectangle visible = canvas->getColorBoundsRect(kAlphaMask, 0, false);
    const bool empty = visible.width <= 0 || visible.height <= 0;
    // An empty picture keeps its untrimmed canvas, because bitmap data of no size would be of no
    // use.
    if (!empty && (visible.width != canvas->width() || visible.height != canvas->height())) {
        auto trimmed = make<BitmapData>(static_cast<int>(visible.width), static_cast<int>(visible.height), true, 0);
        trimmed->copyPixels(*canvas, visible, {0, 0});
        canvas->dispose();
        canvas = trimmed;
        // The trimmed edge goes into the offset, so the picture stays in place: left -24 with 3
        // empty columns becomes -21.
        offsetX += visible.x;
        offsetY += visible.y;
    }
    auto frame = make<BitFrame>(canvas, offsetX, offsetY);

    if (holder) {
        holder->removeChild(*disobj);
        disobj->setPosition(oldX, oldY);
        if (oldParent) {
            oldParent->addChild(disobj);
        }
    }
    return frame;
}

// A null clip is logged and gives null, so callers must check the result.
Ref<FrameCollector> FrameCatcher::catchFrameCollector(const Ref<runtime::clip::MovieClip>& movieClip)
{
    if (!movieClip) {
        runtime::core::trace("[FrameCatcher.catchFrameCollector]目标不是MovieClip");
        return nullptr;
    }
    movieClip->gotoAndStop(1);
    const int total = movieClip->totalFrames();
    auto collector = make<FrameCollector>(total);
    for (int i = 0; i < total; ++i) {
        auto frame = catchFrame(movieClip);
        if (i > 0) {
            // Neighbouring frames that look the same share one bitmap data. In a run of three the
            // second takes the first's and the third is compared with that same data, so disposing
            // it through one frame affects all three. Pictures that recur later, as in A, B, A,
            // are not shared.
            const auto& previous = collector->get(i - 1)->bitmapData();
            if (previous && frame->bitmapData()->equals(*previous)) {
                frame->bitmapData()->dispose();
                frame->setBitmapData(previous);
            }
        }
        collector->set(i, frame);
        // Collected before the parent moves on, so the clips stepped below are those found at the
        // frame just caught. They are advanced by hand to keep in step with the parent.
        auto nested = Searcher::searchChild<runtime::clip::MovieClip>(*movieClip);
        movieClip->nextFrame();
        for (const auto& clip : nested) {
            clip->nextFrame();
        }
    }
    for (const auto& label : movieClip->labels()) {
        // Labels count frames from 1 and the collector from 0; a label outside the timeline is
        // dropped.
        const int slot = label.frame - 1;
        if (slot >= 0 && slot < total) {
            collector->get(slot)->setLabel(label.name);
        }
    }
    return collector;
}

// Slot i holds the object turned by i times 360 / num degrees, whatever its angle was before. With
// num 8 the slots run from 0 to 315 in steps of 45; 360 is left out as it equals slot 0. Unlike
// the timeline collector, this throws on a null object, and also on a num below 1, which keeps the
// division valid.
Ref<FrameCollector> FrameCatcher::catchRotationCache(const Ref<DisplayObject>& dis, int num)
{
    if (!dis) {
        throw std::invalid_argument("[catchRotationCache]目标不是可以绘制的对象");
    }
    if (num < 1) {
        throw std::invalid_argument("[catchRotationCache]num must be at least 1");
    }
    const double rotation = dis->rotation();
    dis->setRotation(0);
    const double step = kFullCircle / num;
    auto collector = make<FrameCollector>(num);
    for (int i = 0; i < num; ++i) {
        dis->setRotation(i * step);
        collector->set(i, catchFrame(dis));
    }
    dis->setRotation(rotation);
    return collector;
}

} // namespace tkit::utils
