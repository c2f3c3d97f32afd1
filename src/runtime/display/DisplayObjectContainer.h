#pragma once
// An interactive object that holds an ordered list of children, drawn bottom (index 0) to top. The
// container owns its children; adding a child that has another parent moves it here.

#include "runtime/display/InteractiveObject.h"

#include <climits>
#include <string_view>
#include <vector>

namespace runtime::display {

class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    // Adding an object to itself or to one of its own children throws std::invalid_argument; an index
    // outside 0..numChildren throws std::out_of_range. Both return the child.
    template <class T>
    Ref<T> addChild(const Ref<T>& child)
    {
        insertChild(child, numChildren());
        return child;
    }
    template <class T>
    Ref<T> addChildAt(const Ref<T>& child, int index)
    {
        insertChild(child, index);
        return child;
    }
    // Removing an object that is not a child throws std::invalid_argument.
    Ref<DisplayObject> removeChild(const DisplayObject& child);
    Ref<DisplayObject> removeChildAt(int index);
    // Removes the children from beginIndex to endIndex, both included.
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);
    const Ref<DisplayObject>& getChildAt(int index) const;
    // The first child of that name, or null.
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    void swapChildrenAt(int a, int b);
    // True for the container itself and everything inside it.
    bool contains(const DisplayObject& object) const { return object.isInside(*this); }

    // Whether children can be the targets of pointer events (else the container takes their hits).
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool enabled);

protected:
    geom::Rectangle childBounds(const geom::Matrix& toTarget, const BoundsQuery& query) const override;
    bool hitTestChildren(const geom::Point& inner, bool shapeFlag) const override;

private:
    const std::vector<Ref<DisplayObject>>* childList() const override { return &children_; }
    void insertChild(const Ref<DisplayObject>& child, int index);
    void detach(int index);
    void checkIndex(int index, int size) const;

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

} // namespace runtime::display
