/*
 * Wraps a skin in a component and connects the skin's named children to the component's fields. A
 * skin given to the constructor waits for constructed(), which hands it to setSkin; that walks the
 * field map, lets bindField fill or reuse the fields, takes the skin's place in its parent and
 * calls onSkinComplete. Nested components go through the same setSkin, so one call binds a whole
 * tree. Redrawing hangs on renderMark_: changes set it, and renderHandler clears it and calls
 * onRender while the component is on the stage.
 */
#include "tkit/ui/UIComponent.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/clip/SymbolSprite.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Matrix.h"
#include "runtime/text/TextField.h"
#include "tkit/TkitSetting.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/Mapper.h"

#include <memory>

namespace tkit::ui {

using runtime::core::Event;
using runtime::core::Registry;
using runtime::core::Value;
using runtime::display::DisplayObjectContainer;

namespace {

// Type texts of the runtime's own display classes: bound to the child itself, never constructed.
constexpr std::string_view kRuntimePackage = "runtime.";

// Moves the child's whole 2D transform onto `to` and leaves the child at the identity.
void takeTransform(DisplayObject& to, DisplayObject& child)
{
    to.setMatrix(child.matrix());
    // Without this the transform would count twice: a child at x 30 with scale 2, inside a
    // component that took the same values, would show at 30 + 2 * 30 = 90 with scale 4.
    child.setMatrix(runtime::geom::Matrix{});
}

// A hidden child makes `to` hidden instead and is shown inside it, so that showing `to` shows the child.
// A component that hid itself while binding stays hidden.
void takeVisibility(DisplayObject& to, DisplayObject& child)
{
    if (!child.visible()) {
        to.setVisible(false);
        child.setVisible(true);
    }
}

} // namespace

UIComponent::UIComponent(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : pendingSkin_(std::move(skin))
    , fixedWidth_(w)
    , fixedHeight_(h)
    , autoViewSize_(autoViewSize)
{
}

void UIComponent::constructed()
{
    QoSprite::constructed();
    addEventListener(Event::ADDED_TO_STAGE, {this, &UIComponent::addedToStageHandler});
    setScaleX(TkitSetting::UIScale);
    setScaleY(TkitSetting::UIScale);
    // Binding waits until here because setSkin makes virtual calls; from the constructor they
    // would not reach a derived class's hackUiMap or onSkinComplete.
    if (pendingSkin_) {
        setSkin(std::exchange(pendingSkin_, nullptr));
    }
}

void UIComponent::setSkin(const Ref<DisplayObject>& skin)
{
    // An old skin that has since been moved to another parent is left there.
    if (_skin && _skin->parent() == this) {
        DisplayObjectContainer::removeChild(*_skin);
    }
    _skin = skin;
    if (!_skin) {
        runtime::core::trace("皮肤设置不能为空!");
        return;
    }
    Value map = utils::Mapper::getVariablesMapObj(*this);
    hackUiMap(map);
    if (map.isObject()) {
        for (const auto& [name, type] : map.asObject()) {
            bindField(name, type.toString());
        }
    }
    // The component takes the skin's index while the skin still stands in its old parent; once the
    // skin is added to the component below, that place can no longer be asked for.
    if (auto* parent = _skin->parent()) {
        parent->addChildAt(self<DisplayObject>(), parent->getChildIndex(*_skin));
    }
    DisplayObjectContainer::addChild(_skin);
    onSkinComplete();
    sendRender();
}

void UIComponent::bindField(const std::string& name, const std::string& typeText)
{
    auto container = skinAsContainer();
    const runtime::core::Field* field = utils::Mapper::field(*this, name);
    if (!container || !field) {
        return;
    }
    Ref<DisplayObject> child = container->getChildByName(name);
    // A missing child is no error here and leaves the field as it was; a derived class that needs
    // it says so with requireChild in onSkinComplete.
    if (!child) {
        return;
    }
    if (!field->isReference()) {
        throw SkinError("skin " + skinName() + ": the child " + name + " matches a field that holds no display object");
    }
    // Searching from position 0 backwards can match only at the start, so this tests for the
    // prefix. An empty field of another type gets a new object; one already filled, by a default
    // or an earlier skin, keeps what it holds.
    if (field->get(*this).isNothing() && typeText.rfind(kRuntimePackage, 0) != 0) {
        auto made = Registry::create(typeText);
        if (!made) {
            throw utils::ClassNotFoundError(Registry::normalize(typeText));
        }
        if (!field->set(*this, Value(made))) {
            throw SkinError(
                "skin " + skinName() + ": a " + Registry::normalize(typeText) + " does not fit the field " + name);
        }
    }
    // Read again, because the step above may just have filled the field. A component takes the
    // child as its skin, an empty field takes the child itself, and another display object is put
    // at the child's index.
    Value held = field->get(*this);
    if (auto nested = held.as<UIComponent>()) {
        nested->setSkin(child);
        // This follows setSkin, which has moved the child into the nested component. The child's
        // matrix replaces the scale set in constructed(), so UIScale is not multiplied in again at
        // each level of nesting.
        takeTransform(*nested, *child);
        takeVisibility(*nested, *child);
    } else if (held.isNothing()) {
        // The check is optional per field; where there is none, a child of the wrong kind is
        // caught by the failing set below.
        if (field->accepts && !field->accepts(*child)) {
            throw SkinError("skin " + skinName() + ": the child " + name + " is not a " + typeText);
        }
        if (!field->set(*this, Value(child))) {
            throw SkinError("skin " + skinName() + ": the child " + name + " does not fit its field");
        }
        if (auto text = runtime::core::cast<runtime::text::TextField>(child)) {
            // A plain label takes no mouse input, so that it does not catch clicks meant for what
            // lies beneath it. Input and selectable texts keep theirs.
            if (text->type() != runtime::text::TextField::Type::Input && !text->selectable()) {
                text->setMouseEnabled(false);
                text->setMouseWheelEnabled(false);
            }
        }
    } else if (auto object = held.as<DisplayObject>()) {
        if (auto* parent = child->parent()) {
            parent->addChildAt(object, parent->getChildIndex(*child));
        }
        takeTransform(*object, *child);
    } else {
        throw SkinError("skin " + skinName() + ": the field " + name + " holds no display object");
    }
}

Ref<DisplayObjectContainer> UIComponent::skinAsContainer() const
{
    return runtime::core::cast<DisplayObjectContainer>(_skin);
}

void UIComponent::requireChild(bool bound, std::string_view childName) const
{
    if (!bound) {
        throw SkinError("skin " + skinName() + " has no child " + std::string(childName));
    }
}

std::string UIComponent::skinName() const
{
    if (auto clip = runtime::core::cast<runtime::clip::MovieClip>(_skin); clip && clip->symbol()) {
        return clip->symbol()->name;
    }
    if (auto sprite = runtime::core::cast<runtime::clip::SymbolSprite>(_skin); sprite && sprite->symbol()) {
        return sprite->symbol()->name;
    }
    return _skin ? Registry::nameOf(*_skin) : std::string("(none)");
}

void UIComponent::sendRender()
{
    renderMark_ = true;
    // Off the stage only the mark is kept; addedToStageHandler calls this again, so the wish is
    // not lost.
    if (auto* s = stage()) {
        s->invalidate();
    }
}

void UIComponent::addChildObject(const Ref<DisplayObject>& child)
{
    DisplayObjectContainer::addChild(child);
    // Sets the mark without invalidating the stage: onRender follows at the next render event the
    // component receives.
    renderMark_ = true;
}

void UIComponent::addChildObjectAt(const Ref<DisplayObject>& child, int index)
{
    DisplayObjectContainer::addChildAt(child, index);
    renderMark_ = true;
}

Ref<DisplayObject> UIComponent::removeChild(const DisplayObject& child)
{
    if (child.parent() != this) {
        return std::const_pointer_cast<DisplayObject>(child.self<DisplayObject>());
    }
    auto removed = DisplayObjectContainer::removeChild(child);
    renderMark_ = true;
    return removed;
}

Ref<DisplayObject> UIComponent::removeChildAt(int index)
{
    auto removed = DisplayObjectContainer::removeChildAt(index);
    renderMark_ = true;
    return removed;
}

double UIComponent::width() const { return autoViewSize_ ? QoSprite::width() : fixedWidth_; }

void UIComponent::setWidth(double width)
{
    if (autoViewSize_) {
        QoSprite::setWidth(width);
    } else {
        // With auto size off nothing is scaled: after setWidth(200), width() gives 200 while the
        // skin keeps its size. Subclasses use the number as the size of their box.
        fixedWidth_ = width;
    }
}

double UIComponent::height() const { return autoViewSize_ ? QoSprite::height() : fixedHeight_; }

void UIComponent::setHeight(double height)
{
    if (autoViewSize_) {
        QoSprite::setHeight(height);
    } else {
        fixedHeight_ = height;
    }
}

void UIComponent::dispose() { QoSprite::dispose(); }

void UIComponent::setData(const Value& data)
{
    _data = data;
    // An override of reset already finds the new datum in data(), and what it clears is gone
    // before onDataUpdate fills the view.
    reset();
    onDataUpdate();
}

void UIComponent::addedToStageHandler(Event&)
{
    // These two listeners are held only while on the stage; removedFromStageHandler takes them
    // off, and the next adding puts them back.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &UIComponent::removedFromStageHandler});
    addEventListener(Event::RENDER, {this, &UIComponent::renderHandler});
    sendRender();
    onAddToStage();
}

void UIComponent::removedFromStageHandler(Event&)
{
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &UIComponent::removedFromStageHandler});
    removeEventListener(Event::RENDER, {this, &UIComponent::renderHandler});
    onRemoveFromStage();
}

void UIComponent::renderHandler(Event&)
{
    if (renderMark_) {
        // Cleared before the call, so that a sendRender made inside onRender leaves the mark set
        // for another pass.
        renderMark_ = false;
        onRender();
    }
}

} // namespace tkit::ui
