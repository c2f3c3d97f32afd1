/*
 * Keeps the ordered child list in step with each child's raw parent and stage pointers, and fires
 * the events that go with a change. Additions run through insertChild; removals run through
 * removeChildAt, which tells listeners first and then lets detach cut the links. Listeners run in
 * the middle of these steps and may change the tree, so parent and index are checked again after a
 * dispatch. Bounds and hit tests walk the same list, hit tests from the top child down.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/display/Stage.h"

#include <stdexcept>

namespace runtime::display {

namespace {
// Calls fn on the object and everything inside it.
template <class F>
void forSubtree(DisplayObject& object, F&& fn)
{
    // An explicit stack replaces recursion, so deep trees cost no call depth. It holds raw
    // pointers, so fn must not add, remove or release objects.
    std::vector<DisplayObject*> pending{&object};
    while (!pending.empty()) {
        DisplayObject* o = pending.back();
        pending.pop_back();
        fn(*o);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(o)) {
            for (const auto& c : container->children()) {
                pending.push_back(c.get());
            }
        }
    }
}

// Sends an event of the type to the object and everything inside it, parents before children.
void sendToSubtree(DisplayObject& object, std::string_view type)
{
    // Holds the object through its own dispatch, since a listener may drop the last other
    // reference to it.
    Ref<core::EventDispatcher> keep = object.self<core::EventDispatcher>();
    object.dispatch(type);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // A copy of the list, because listeners may add or remove children during the loop. It is
        // taken after the object's own dispatch, so children added by that listener are included,
        // and one removed by a sibling's listener still gets the event.
        std::vector<Ref<DisplayObject>> children = container->children();
        for (const auto& child : children) {
            sendToSubtree(*child, type);
        }
    }
}
} // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children that others still hold live on without a parent.
    for (const auto& child : children_) {
        // parent_ and stage_ are raw pointers, so they are cleared here while the list still
        // exists; no removal events are sent.
        child->parent_ = nullptr;
        forSubtree(*child, [](DisplayObject& object) {
            object.stage_ = nullptr;
            object.render_.drawn = false;
        });
    }
}

// Accepts 0 up to size - 1. Insertion passes numChildren() + 1 as size, so with three children the
// index 3 (append) is valid there, but not for a lookup.
void DisplayObjectContainer::checkIndex(int index, int size) const
{
    if (index < 0 || index >= size) {
        throw std::out_of_range("child index " + std::to_string(index) + " outside 0.." + std::to_string(size - 1));
    }
}

void DisplayObjectContainer::insertChild(const Ref<DisplayObject>& child, int index)
{
    if (!child) {
        throw std::invalid_argument("no child to add");
    }
    // Without this check the tree could become a cycle, and the walks over it would not end.
    if (isInside(*child)) {
        throw std::invalid_argument("a container cannot hold itself or one of its parents");
    }
    if (child->parent_ == this) {
        checkIndex(index, numChildren() + 1);
        // Adding a child already here only moves it, with no events. With three children addChild
        // passes 3, which is clamped to 2, the last place.
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return;
    }
    checkIndex(index, numChildren() + 1);
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(*child);
        // The removal ran listeners that may have shrunk this list too, so an index that was valid
        // above could now lie past the end.
        index = std::min(index, numChildren());
    }
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->invalidateDisplay();
    child->dispatch(core::Event::ADDED, true);
    // A listener of the added event may have taken the child out again; it then gets no stage
    // pointer and no addedToStage from here.
    if (stage_ != nullptr && child->parent_ == this) {
        Stage* s = stage_;
        // Mark the whole subtree first, so that a listener of addedToStage already sees it on the stage.
        forSubtree(*child, [s](DisplayObject& object) { object.stage_ = s; });
        sendToSubtree(*child, core::Event::ADDED_TO_STAGE);
    }
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child)
{
    return removeChildAt(getChildIndex(child));
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    checkIndex(index, numChildren());
    Ref<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    // Both events go out before the child is detached, so listeners still see its parent and
    // stage.
    child->dispatch(core::Event::REMOVED, true);
    if (child->stage_ != nullptr) {
        sendToSubtree(*child, core::Event::REMOVED_FROM_STAGE);
    }
    // A listener may have moved the child meanwhile.
    if (child->parent_ == this) {
        // The index is looked up afresh, because listeners may have reordered the list.
        detach(getChildIndex(*child));
    }
    return child;
}

void DisplayObjectContainer::detach(int index)
{
    Ref<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    // The area the child covered is reported before the loop below clears drawn; afterwards
    // nothing would tell the stage to repaint it.
    if (stage_ != nullptr && child->render_.drawn) {
        stage_->addDamage(child->render_.deviceBounds);
    }
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    // The whole subtree goes back to the undrawn, dirty state, so it is painted in full if it is
    // added again.
    forSubtree(*child, [](DisplayObject& object) {
        object.stage_ = nullptr;
        object.render_.drawn = false;
        object.render_.selfDirty = true;
        object.render_.childDirty = true;
    });
    // A filtered container's picture is made from its children, so losing one can change more than
    // the child's own area.
    render_.selfDirty = render_.selfDirty || !filters_.empty();
    markChildDirty();
    render_.childDirty = true;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex)
{
    // Lets the default call pass on an empty container, where last would be -1 and fail the range
    // check.
    if (children_.empty() && beginIndex == 0) {
        return;
    }
    int last = endIndex == INT_MAX ? numChildren() - 1 : endIndex;
    checkIndex(beginIndex, numChildren());
    checkIndex(last, numChildren());
    if (last < beginIndex) {
        throw std::out_of_range("removeChildren: end before begin");
    }
    // Going from the top down keeps the lower indices valid: for 1..3 it removes 3, 2, 1. The test
    // inside covers listeners that removed further children.
    for (int i = last; i >= beginIndex; --i) {
        if (i < numChildren()) {
            removeChildAt(i);
        }
    }
}

const Ref<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return children_[static_cast<std::size_t>(index)];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    throw std::invalid_argument("the object is not a child of this container");
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index)
{
    // The index is the final place, counted after the child is taken out: moving A to 2 in A, B,
    // C, D gives B, C, A, D.
    int from = getChildIndex(child);
    checkIndex(index, numChildren());
    if (from == index) {
        return;
    }
    Ref<DisplayObject> keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    keep->invalidateDisplay();
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b)
{
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    checkIndex(a, numChildren());
    checkIndex(b, numChildren());
    if (a == b) {
        return;
    }
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    children_[static_cast<std::size_t>(a)]->invalidateDisplay();
    children_[static_cast<std::size_t>(b)]->invalidateDisplay();
}

void DisplayObjectContainer::setTabChildren(bool enabled)
{
    if (tabChildren_ != enabled) {
        tabChildren_ = enabled;
        dispatch(core::Event::TAB_CHILDREN_CHANGE, true);
    }
}

geom::Rectangle DisplayObjectContainer::childBounds(const geom::Matrix& toTarget, const BoundsQuery& query) const
{
    geom::Rectangle result;
    for (const auto& child : children_) {
        // A mask shapes another object and covers nothing by itself.
        if (query.visual && child->maskOwner_ != nullptr) {
            continue;
        }
        // The child's matrix comes first, then the way to the target: a child at x 10 in a
        // container shifted by 100 lands at 110.
        result = result.unite(child->boundsIn(child->matrix_.concat(toTarget), query));
    }
    return result;
}

bool DisplayObjectContainer::hitTestChildren(const geom::Point& inner, bool shapeFlag) const
{
    // Runs from the last child, which is drawn on top, and stops at the first hit. A child scaled
    // to 0 has no inverse matrix to map the point with, so it is skipped.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& child = **it;
        if (!child.visible_ || child.maskOwner_ != nullptr || !child.matrix_.isInvertible()) {
            continue;
        }
        if (child.hitTestLocal(child.matrix_.inverted().apply(inner), shapeFlag)) {
            return true;
        }
    }
    return false;
}

} // namespace runtime::display
