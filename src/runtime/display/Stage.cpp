/*
 * Ties the window, the display tree, input and drawing together. The host's calls come in here:
 * pointer and key input goes on to StageInput, text goes to the focused object, and drawing goes
 * to the Renderer. A frame runs the advance hook, enterFrame, frameConstructed, the scripts hook
 * and exitFrame, then a render event if one was asked for. The current stage, the hooks and the
 * lists of broadcast listeners are static and shared by all stages, while focus, damage and the
 * pending frame error belong to one stage.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/FocusEvent.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Mouse.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageInput.h"
#include "runtime/display/TextEvent.h"
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <map>
#include <set>

namespace runtime::display {

namespace {
Stage*& currentStage()
{
    static Stage* stage = nullptr;
    return stage;
}

struct Hooks {
    Stage::FrameHook advance;
    Stage::FrameHook scripts;
};
Hooks& hooks()
{
    static Hooks h;
    return h;
}

// The objects that listen to each frame-cycle type, in the order they started listening.
struct Listeners {
    // Weak references, so listening does not keep an object alive. `order` fixes the sequence of
    // dispatch and `known` stops duplicates; an entry has to enter and leave both together.
    std::vector<WeakRef<DisplayObject>> order;
    std::set<WeakRef<DisplayObject>, std::owner_less<WeakRef<DisplayObject>>> known;
};
std::map<std::string, Listeners, std::less<>>& broadcastLists()
{
    static std::map<std::string, Listeners, std::less<>> lists;
    return lists;
}

bool isBroadcastType(std::string_view type)
{
    return type == core::Event::ENTER_FRAME || type == core::Event::EXIT_FRAME ||
        type == core::Event::FRAME_CONSTRUCTED || type == core::Event::RENDER;
}
} // namespace

Stage::Stage(int width, int height)
    : authoredWidth_(width)
    , authoredHeight_(height)
    , deviceWidth_(width)
    , deviceHeight_(height)
{
}

Stage::~Stage()
{
    // A stage made later may have taken over as current, and destroying this one must not clear
    // that.
    if (currentStage() == this) {
        currentStage() = nullptr;
    }
}

// Creates input_ and renderer_, which most of the methods below use without a null check, so it
// has to run before the stage is resized, recoloured or given input.
void Stage::constructed()
{
    DisplayObjectContainer::constructed();
    stage_ = this;
    isStage_ = true;
    input_ = std::make_unique<StageInput>(*this);
    renderer_ = std::make_unique<render::Renderer>(*this);
    currentStage() = this;
}

Stage* Stage::current() { return currentStage(); }

int Stage::stageWidth() const
{
    // Device pixels become window points, rounded to the nearest: 1501 device pixels at a ratio of
    // 2 give 751.
    return scaleMode_ == ScaleMode::NoScale ? static_cast<int>(std::lround(deviceWidth_ / pixelRatio_))
                                            : authoredWidth_;
}

int Stage::stageHeight() const
{
    return scaleMode_ == ScaleMode::NoScale ? static_cast<int>(std::lround(deviceHeight_ / pixelRatio_))
                                            : authoredHeight_;
}

void Stage::setScaleMode(ScaleMode mode)
{
    if (scaleMode_ != mode) {
        // The old size has to be read before the mode changes, because stageWidth() depends on the
        // mode. Going from ShowAll to NoScale with an 800-wide stage in a 1000-point window
        // changes the width from 800 to 1000, so "resize" is sent.
        int oldWidth = stageWidth();
        int oldHeight = stageHeight();
        scaleMode_ = mode;
        layoutChanged(oldWidth, oldHeight);
    }
}

void Stage::setAlign(Align align)
{
    if (align_ != align) {
        align_ = align;
        // Alignment does not affect the stage's size, so this redraws without a "resize".
        layoutChanged(stageWidth(), stageHeight());
    }
}

// Looks for the letters anywhere in the text, so "RT" reads the same as "TR". Where opposites
// meet, top wins over bottom and left over right: "TB" gives Top.
Stage::Align Stage::alignFromString(std::string_view text)
{
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    for (char c : text) {
        // The cast is needed because std::toupper is undefined for negative char values other than
        // EOF.
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'T':
            top = true;
            break;
        case 'B':
            bottom = true;
            break;
        case 'L':
            left = true;
            break;
        case 'R':
            right = true;
            break;
        default:
            break;
        }
    }
    if (top) {
        return left ? Align::TopLeft : right ? Align::TopRight : Align::Top;
    }
    if (bottom) {
        return left ? Align::BottomLeft : right ? Align::BottomRight : Align::Bottom;
    }
    return left ? Align::Left : right ? Align::Right : Align::Center;
}

void Stage::setQuality(Quality quality)
{
    if (quality_ != quality) {
        quality_ = quality;
        invalidateDisplay();
    }
}

void Stage::setFrameRate(double fps)
{
    // Zero, negative and NaN rates fail this test and leave the old rate in place; others are
    // clamped, so 5000 becomes 1000.
    if (fps > 0) {
        frameRate_ = std::clamp(fps, kMinFrameRate, kMaxFrameRate);
    }
}

void Stage::setColor(std::uint32_t rgb)
{
    if (color_ != rgb) {
        color_ = rgb;
        renderer_->redrawAll();
    }
}

void Stage::layoutChanged(int oldWidth, int oldHeight)
{
    renderer_->redrawAll();
    if (oldWidth != stageWidth() || oldHeight != stageHeight()) {
        dispatch(core::Event::RESIZE);
    }
}

Ref<InteractiveObject> Stage::focus() const { return focus_.lock(); }

void Stage::setFocus(const Ref<InteractiveObject>& object)
{
    Ref<InteractiveObject> old = focus_.lock();
    if (old == object) {
        return;
    }
    // Stored before the events go out, so a listener that asks for focus() already sees the new
    // object. The reference is weak, and a null object simply clears the focus.
    focus_ = object;
    if (old) {
        old->dispatchEvent(FocusEvent{std::string(FocusEvent::FOCUS_OUT), true, false, object});
    }
    if (object) {
        object->dispatchEvent(FocusEvent{std::string(FocusEvent::FOCUS_IN), true, false, old});
    }
}

// Works in window points first and multiplies by the pixel ratio at the end. For an 800x600 stage
// in a 1000x600-point window at ratio 2, ShowAll picks min(1.25, 1) = 1, leaves 200 points spare
// and, centred, yields a scale of 2 and an x offset of 200 device pixels.
geom::Matrix Stage::stageToDevice() const
{
    double windowWidth = deviceWidth_ / pixelRatio_;
    double windowHeight = deviceHeight_ / pixelRatio_;
    double sx = 1;
    double sy = 1;
    switch (scaleMode_) {
    case ScaleMode::ShowAll:
        sx = sy = std::min(windowWidth / authoredWidth_, windowHeight / authoredHeight_);
        break;
    case ScaleMode::NoBorder:
        sx = sy = std::max(windowWidth / authoredWidth_, windowHeight / authoredHeight_);
        break;
    case ScaleMode::ExactFit:
        sx = windowWidth / authoredWidth_;
        sy = windowHeight / authoredHeight_;
        break;
    case ScaleMode::NoScale:
        break;
    }
    // Negative where the stage overflows the window. In the same window NoBorder scales by 1.25,
    // the stage is 750 points high, and spareY is -150; centred, 75 points are cut off at the top
    // and at the bottom.
    double spareX = windowWidth - authoredWidth_ * sx;
    double spareY = windowHeight - authoredHeight_ * sy;
    bool left = align_ == Align::Left || align_ == Align::TopLeft || align_ == Align::BottomLeft;
    bool right = align_ == Align::Right || align_ == Align::TopRight || align_ == Align::BottomRight;
    bool top = align_ == Align::Top || align_ == Align::TopLeft || align_ == Align::TopRight;
    bool bottom = align_ == Align::Bottom || align_ == Align::BottomLeft || align_ == Align::BottomRight;
    double offsetX = left ? 0 : right ? spareX : spareX / 2;
    double offsetY = top ? 0 : bottom ? spareY : spareY / 2;
    return {sx * pixelRatio_, 0, 0, sy * pixelRatio_, offsetX * pixelRatio_, offsetY * pixelRatio_};
}

geom::Point Stage::windowToStage(double x, double y) const
{
    return stageToDevice().inverted().apply(geom::Point{x * pixelRatio_, y * pixelRatio_});
}

geom::Point Stage::stageToWindow(const geom::Point& stagePoint) const
{
    geom::Point device = stageToDevice().apply(stagePoint);
    return {device.x / pixelRatio_, device.y / pixelRatio_};
}

Ref<InteractiveObject> Stage::hitTarget(const geom::Point& stagePoint) const { return input_->targetAt(stagePoint); }

void Stage::setFrameHooks(FrameHook advance, FrameHook scripts)
{
    hooks().advance = std::move(advance);
    hooks().scripts = std::move(scripts);
}

void Stage::listenBroadcast(std::string_view type, DisplayObject& object)
{
    if (!isBroadcastType(type)) {
        return;
    }
    auto& lists = broadcastLists();
    auto it = lists.find(type);
    if (it == lists.end()) {
        it = lists.emplace(std::string(type), Listeners{}).first;
    }
    WeakRef<DisplayObject> weak = object.self<DisplayObject>();
    // Only a first insertion extends the order, so an object that adds several listeners of one
    // type is still dispatched to once per broadcast.
    if (it->second.known.insert(weak).second) {
        it->second.order.push_back(weak);
    }
}

// Dispatches to a snapshot of strong references: listeners may add, remove or release objects
// meanwhile without disturbing the loop, and an object that starts listening during it waits for
// the next broadcast.
void Stage::broadcast(std::string_view type)
{
    auto& lists = broadcastLists();
    auto it = lists.find(type);
    if (it == lists.end()) {
        return;
    }
    // The list of the last broadcast is reused, so that a frame makes nothing; a broadcast from inside
    // a broadcast takes a list of its own.
    std::vector<Ref<DisplayObject>> targets;
    // Leaves broadcastTargets_ empty while the loop runs, which is what gives a nested broadcast
    // its own list.
    targets.swap(broadcastTargets_);
    targets.clear();
    auto& list = it->second;
    std::erase_if(list.order, [&](const WeakRef<DisplayObject>& weak) {
        Ref<DisplayObject> object = weak.lock();
        // Entries are dropped here and not when a listener is removed. Erasing from `known` too
        // lets the object be listed again if it listens later.
        if (!object || !object->hasEventListener(type)) {
            list.known.erase(weak);
            return true;
        }
        targets.push_back(std::move(object));
        return false;
    });
    // One failing listener does not keep the frame from the others; the first error goes on to the
    // loop's boundary once the frame is through.
    for (const auto& target : targets) {
        try {
            target->dispatch(type);
        } catch (...) {
            if (!frameError_) {
                frameError_ = std::current_exception();
            }
        }
    }
    // Releases the objects but keeps the memory; the larger of the two buffers is kept for the
    // next broadcast.
    targets.clear();
    if (targets.capacity() > broadcastTargets_.capacity()) {
        broadcastTargets_.swap(targets);
    }
}

void Stage::sendRenderIfInvalidated()
{
    if (invalidated_) {
        // Cleared before the broadcast, so a render listener that calls invalidate() gets another
        // render event later instead of losing the request.
        invalidated_ = false;
        broadcast(core::Event::RENDER);
    }
}

void Stage::hostResize(int windowWidth, int windowHeight, double pixelRatio)
{
    int oldWidth = stageWidth();
    int oldHeight = stageHeight();
    // Negative sizes become 0 and a ratio that is not positive becomes 1, as the ratio is a
    // divisor throughout. Outside NoScale the stage keeps its authored size, so a new window size
    // only causes a redraw.
    deviceWidth_ = std::max(windowWidth, 0);
    deviceHeight_ = std::max(windowHeight, 0);
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
    layoutChanged(oldWidth, oldHeight);
}

void Stage::hostPointer(const PointerInput& input) { input_->pointer(input); }

void Stage::hostKey(const KeyInput& input) { input_->key(input); }

void Stage::hostTextInput(std::string_view utf8)
{
    Ref<InteractiveObject> target = focus();
    if (!target || utf8.empty()) {
        return;
    }
    TextEvent event{std::string(TextEvent::TEXT_INPUT), true, true, std::string(utf8)};
    // The event is cancelable: text goes in only if no listener prevented it. acceptsTextInput()
    // is asked after the dispatch, so a change made by a listener counts.
    if (target->dispatchEvent(event) && target->acceptsTextInput()) {
        target->insertText(utf8);
    }
}

void Stage::hostComposition(std::string_view utf8, int cursor, int selectionLength)
{
    Ref<InteractiveObject> target = focus();
    if (target && target->acceptsTextInput()) {
        target->setComposition(utf8, cursor, selectionLength);
    }
}

bool Stage::wantsTextInput() const
{
    Ref<InteractiveObject> target = focus();
    // A focused object that has left this stage does not count, though focus_ may still refer to
    // it.
    return target && target->stage() == this && target->acceptsTextInput();
}

geom::Rectangle Stage::textInputArea() const
{
    Ref<InteractiveObject> target = focus();
    if (!target) {
        return {};
    }
    // The matrices apply from left to right: object to stage, stage to device pixels, device
    // pixels to window points.
    geom::Matrix toWindow = target->concatenatedMatrix()
                                .concat(stageToDevice())
                                .concat(geom::Matrix::scaling(1 / pixelRatio_, 1 / pixelRatio_));
    return toWindow.apply(target->textInputBounds());
}

// Walks from the object under the pointer towards the root, and the nearest answer wins. On each
// object its own hint comes before the hand of button mode.
Stage::Cursor Stage::cursor() const
{
    if (Mouse::isHidden()) {
        return Cursor::Hidden;
    }
    for (DisplayObject* o = input_->over().get(); o != nullptr; o = o->parent()) {
        auto* io = dynamic_cast<InteractiveObject*>(o);
        if (io == nullptr) {
            continue;
        }
        if (std::optional<Cursor> hint = io->cursorHint()) {
            return *hint;
        }
        auto* sprite = dynamic_cast<Sprite*>(o);
        if (sprite != nullptr && sprite->buttonMode() && sprite->useHandCursor()) {
            return Cursor::Hand;
        }
    }
    return Cursor::Arrow;
}

void Stage::hostEnterFrame()
{
    // Holds the stage until the frame is over, since a hook or listener may release the last other
    // reference to it.
    Ref<Stage> keep = self<Stage>();
    if (hooks().advance) {
        hooks().advance();
    }
    broadcast(core::Event::ENTER_FRAME);
    broadcast(core::Event::FRAME_CONSTRUCTED);
    if (hooks().scripts) {
        hooks().scripts();
    }
    broadcast(core::Event::EXIT_FRAME);
    // Objects may have moved under a resting pointer during the frame, so roll and over events are
    // brought up to date before the render event.
    input_->refreshOver();
    sendRenderIfInvalidated();
    rethrowFrameError();
}

void Stage::rethrowFrameError()
{
    if (frameError_) {
        // Emptied before the throw, so the same error is not reported again and a later frame can
        // record its own.
        std::exception_ptr error = std::exchange(frameError_, nullptr);
        std::rethrow_exception(error);
    }
}

std::vector<geom::Rectangle> Stage::hostRender(std::uint32_t* pixels, int width, int height, int strideBytes)
{
    // Comes before drawing so that changes made by render listeners are in this picture. If it
    // rethrows a frame error, this call draws nothing.
    hostFrameDone();
    // The renderer takes its stride in pixels of four bytes: 3200 bytes are 800 pixels.
    return renderer_->render({pixels, width, height, strideBytes / 4});
}

void Stage::hostFrameDone()
{
    sendRenderIfInvalidated();
    rethrowFrameError();
}

void Stage::renderAll(std::uint32_t* pixels, int width, int height, int strideBytes)
{
    renderer_->drawEverything({pixels, width, height, strideBytes / 4});
}

void Stage::addDamage(const geom::Rectangle& deviceRect) { renderer_->addDamage(deviceRect); }

} // namespace runtime::display
