/*
 * Keeps a container's children in step with the frame being shown. Each call to show() merges the
 * sorted list of children alive on the frame with the sorted living_ list: ended ones are
 * detached, new ones built and inserted, and the settings from the index then go through apply().
 * Both lists must stay in ascending child order, since the merge, the binary search for a rig
 * parent and the stacking order rest on it. Masks are linked last, once the frame's objects exist.
 */
#include "runtime/clip/TimelineState.h"

#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/clip/SymbolBuild.h"
#include "runtime/clip/TimelineIndex.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <cmath>
#include <numbers>

namespace runtime::clip {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

geom::ColorTransform colourOf(const FrameProps& props)
{
    const auto& n = props.numbers;
    return {n[Props::RedMultiplier], n[Props::GreenMultiplier], n[Props::BlueMultiplier], n[Props::AlphaMultiplier],
        n[Props::RedOffset], n[Props::GreenOffset], n[Props::BlueOffset], n[Props::AlphaOffset]};
}

} // namespace

// The container is held by plain reference, so this state must not outlive it. The index is shared
// and const, so whether any child has a mask is worked out once here.
TimelineState::TimelineState(
    display::DisplayObjectContainer& owner, core::Ref<Library> library, std::shared_ptr<const TimelineIndex> index)
    : owner_(owner)
    , library_(std::move(library))
    , index_(std::move(index))
{
    for (const ChildDef& child : index_->children()) {
        hasMasks_ = hasMasks_ || child.props.mask.has_value();
    }
}

// Destroying the state drops its references but takes nothing out of the container; clear() does
// that.
TimelineState::~TimelineState() = default;

// Gives the owner for a child without a parent part. For a rig part it gives the parent part's
// object, or null when that part is not living, has no object or is not a container.
display::DisplayObjectContainer* TimelineState::containerOf(std::uint32_t child) const
{
    int parent = index_->parentOf(child);
    if (parent < 0) {
        return &owner_;
    }
    auto it = std::lower_bound(living_.begin(), living_.end(), static_cast<std::uint32_t>(parent),
        [](const Living& l, std::uint32_t c) { return l.child < c; });
    if (it == living_.end() || it->child != static_cast<std::uint32_t>(parent)) {
        return nullptr;
    }
    return dynamic_cast<display::DisplayObjectContainer*>(it->object.get());
}

TimelineState::Living TimelineState::build(std::uint32_t child, const std::string* shows) const
{
    Living living{child, SymbolBuild::child(*library_, index_->children()[child], shows), shows};
    if (living.object && !index_->children()[child].name.empty()) {
        // An unnamed child keeps whatever name its object was built with.
        living.object->setName(index_->children()[child].name);
    }
    return living;
}

void TimelineState::insert(std::size_t at)
{
    Living& living = living_[at];
    display::DisplayObjectContainer* into = containerOf(living.child);
    // An entry without an object still stays in living_, so show() does not try to build it again
    // on each frame.
    if (!living.object || into == nullptr) {
        return;
    }
    // On top of the nearest child below it that is still in place; else at the bottom, which in a rig's
    // part is above the part's own art.
    int parent = index_->parentOf(living.child);
    // A parent part with 3 pieces of art gives a starting index of 3, above pieces 0 to 2. The
    // clamp below covers a container that now holds fewer children than that.
    int index = parent < 0 ? 0 : static_cast<int>(index_->children()[static_cast<std::size_t>(parent)].pieces.size());
    index = std::min(index, into->numChildren());
    for (std::size_t below = at; below-- > 0;) {
        const auto& object = living_[below].object;
        // Objects that sit in another container are passed over, because their index there says
        // nothing about the order here.
        if (object && object->parent() == into) {
            index = into->getChildIndex(*object) + 1;
            break;
        }
    }
    into->addChildAt(living.object, index);
}

void TimelineState::detach(Living& living) const
{
    // A child that code has moved to another parent is that parent's now: the timeline lets it be.
    if (living.object && living.object->parent() == &owner_) {
        owner_.removeChild(*living.object);
    }
}

void TimelineState::show(int frame, const geom::Matrix* camera, bool cameraMoved)
{
    const auto& alive = index_->alive(frame, scratch_);
    bool changed = false;
    // Those whose span ended go first, so that the ones made next find their places among those kept.
    std::vector<Living> kept;
    kept.reserve(alive.size());
    std::size_t a = 0;
    for (Living& living : living_) {
        // Both lists ascend, so one pass is enough. With 1, 2, 4 living and 1, 3, 4 alive, 1 and 4
        // are kept and 2 is detached; the loop below then builds 3 and inserts it between them.
        while (a < alive.size() && alive[a] < living.child) {
            ++a;
        }
        if (a < alive.size() && alive[a] == living.child) {
            kept.push_back(std::move(living));
        } else {
            detach(living);
            changed = true;
        }
    }
    living_ = std::move(kept);
    std::size_t at = 0;
    for (std::uint32_t child : alive) {
        while (at < living_.size() && living_[at].child < child) {
            ++at;
        }
        bool fresh = at == living_.size() || living_[at].child != child;
        FrameProps props = index_->props(child, frame);
        if (fresh) {
            living_.insert(living_.begin() + static_cast<std::ptrdiff_t>(at), build(child, props.symbol));
            insert(at);
            // Pointers are compared first, then the text, so two keys naming the same symbol
            // through different strings keep the object. Null on just one side counts as a change.
            changed = true;
        } else if (props.symbol != living_[at].shows &&
            (props.symbol == nullptr || living_[at].shows == nullptr || *props.symbol != *living_[at].shows)) {
            // A key shows another symbol from here on: a new object under the same name, in the same place.
            detach(living_[at]);
            // The new entry starts with both key indices at -2, which matches no key, not even the
            // -1 that stands for none.
            living_[at] = build(child, props.symbol);
            insert(at);
            fresh = true;
            changed = true;
        }
        Living& living = living_[at];
        // A child without keys is set when it is made or when the camera moves, so on other frames
        // changes made to it by code last.
        if (fresh || index_->animated(child) || cameraMoved) {
            // Parts inside another part get no camera of their own: they move with their
            // container, and would otherwise take the camera twice.
            bool moved = !index_->children()[child].fixed && index_->parentOf(child) < 0;
            apply(living, props, moved ? camera : nullptr, fresh);
        }
        ++at;
    }
    // Masks link living objects to each other, so they need another look only when an object came,
    // went or was replaced.
    if (changed && hasMasks_) {
        applyMasks();
    }
}

void TimelineState::apply(Living& living, const FrameProps& props, const geom::Matrix* camera, bool fresh) const
{
    display::DisplayObject* object = living.object.get();
    if (object == nullptr) {
        return;
    }
    const auto& n = props.numbers;
    double scaleX = n[Props::ScaleX] * (props.mirror ? -1 : 1);
    // With no pivot and no camera the plain setters are enough; either one needs a full matrix.
    if (!props.pivoted && camera == nullptr) {
        object->setPosition(n[Props::X], n[Props::Y]);
        object->setScaleX(scaleX);
        object->setScaleY(n[Props::ScaleY]);
        object->setRotation(n[Props::Rotation]);
    } else {
        geom::Matrix m = geom::Matrix::compose(scaleX, n[Props::ScaleY], n[Props::Rotation] * kRadiansPerDegree, 0, 0);
        double px = n[Props::PivotX];
        double py = n[Props::PivotY];
        // Picks the translation that puts the pivot point at X, Y. With scale 2, no rotation,
        // pivot (10, 5) and position (100, 50), it gives tx = 100 - 20 = 80 and ty = 50 - 10 = 40,
        // so the pivot lands on (100, 50).
        m.tx = n[Props::X] - (m.a * px + m.c * py);
        m.ty = n[Props::Y] - (m.b * px + m.d * py);
        object->setMatrix(camera != nullptr ? m.concat(*camera) : m);
    }
    object->setAlpha(n[Props::Alpha]);
    geom::ColorTransform colour = colourOf(props);
    if (!(colour == object->colorTransform())) {
        object->setColorTransform(colour);
    }
    // Continuous settings above are written on every call; those below only when another discrete
    // key takes over. Comparing for equality, not order, makes this work for jumps backwards too.
    if (!fresh && props.discreteKey == living.discreteKey) {
        return;
    }
    living.discreteKey = props.discreteKey;
    const ChildDef& child = index_->children()[living.child];
    object->setVisible(props.visible);
    object->setBlendMode(props.blend);
    if (props.filters != nullptr) {
        object->setFilters(SymbolBuild::filters(*props.filters));
    } else if (!fresh) {
        // A reused object may still carry the filters of an earlier key; a fresh one is left as it
        // was built.
        object->setFilters({});
    }
    if (fresh && child.props.grid) {
        object->setScale9Grid(child.props.grid);
    }
    if (child.kind == ChildDef::Kind::Part) {
        // A part shows one of its pieces of art.
        if (auto* part = dynamic_cast<display::DisplayObjectContainer*>(object)) {
            int pieces = static_cast<int>(child.pieces.size());
            // The art fills the part's first child slots, which is why insert() puts nested parts
            // after it. artFrame counts from 1: with 3 pieces, 2 shows the one at index 1, and a
            // value outside 1 to 3 hides all three. Children after the art are not touched.
            for (int i = 0; i < pieces && i < part->numChildren(); ++i) {
                part->getChildAt(i)->setVisible(i + 1 == props.artFrame);
            }
        }
    }
    if (auto* clip = dynamic_cast<MovieClip*>(object)) {
        clip->setPlayOnce(props.play == PlayMode::Once);
        // A frame is gone to on the key that names it, or when the object is made; a later key that names
        // none leaves the playhead where it is.
        bool frameReached = fresh || props.frameKey != living.frameKey;
        // Remembered even when no frame is named, so the next discrete change is compared with the
        // key now in force.
        living.frameKey = props.frameKey;
        if (props.frame != nullptr && frameReached) {
            // A positive number wins over the label. A target of 0 or less moves nothing.
            int target = props.frame->number > 0 ? props.frame->number : clip->labelFrame(props.frame->label);
            if (target > 0) {
                if (props.framePlays) {
                    clip->gotoAndPlay(target);
                } else {
                    clip->gotoAndStop(target);
                }
            }
        } else if (props.play == PlayMode::Stop) {
            // Reached when no frame is named or the named one was gone to earlier, so a stop holds
            // the clip where it is.
            clip->stop();
        }
    }
}

void TimelineState::applyMasks()
{
    for (Living& living : living_) {
        const ChildDef& child = index_->children()[living.child];
        if (!child.props.mask || !living.object) {
            continue;
        }
        core::Ref<display::DisplayObject> mask;
        for (const Living& other : living_) {
            if (other.object && index_->children()[other.child].name == *child.props.mask) {
                // The search runs to the end, so of several living children with the same name the
                // topmost becomes the mask. With no match the mask stays null and an earlier one
                // is taken off.
                mask = other.object;
            }
        }
        if (living.object->mask() != mask) {
            living.object->setMask(mask);
        }
    }
}

// With living_ empty, the next show() treats each child alive on its frame as new and builds it
// again.
void TimelineState::clear()
{
    for (Living& living : living_) {
        detach(living);
    }
    living_.clear();
}

} // namespace runtime::clip
