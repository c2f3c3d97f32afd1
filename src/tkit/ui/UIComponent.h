#pragma once
// The base of every skinned view: it takes a library symbol as its skin and binds the skin's named
// children to its own public fields by name and declared type, nesting components where a field is one.

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tkit/display/QoSprite.h"
#include "tkit/interfaces/IReset.h"

#include <boost/describe.hpp>

#include <string>
#include <string_view>

namespace tkit::ui {

using runtime::core::Ref;
using runtime::display::DisplayObject;

// A derived class lists its skin fields in one line, BOOST_DESCRIBE_CLASS(Name, (Base), (fields…), (), ()),
// is registered by its qualified name, and overrides onSkinComplete; binding runs in constructed(), so the
// derived class's field defaults are in place when its onSkinComplete runs.
class UIComponent : public display::QoSprite, public interfaces::IReset {
public:
    static constexpr double kDefaultSize = 50;

    explicit UIComponent(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    virtual void onAddToStage() {}
    virtual void onRemoveFromStage() {}
    virtual void onRender() {}
    virtual void onSkinComplete() {}
    virtual void onDataUpdate() {}
    void reset() override {}
    // Marks a render pass as wanted and, on the stage, asks the runtime for one.
    virtual void sendRender();

    // The container's child operations, each also setting the render mark.
    template <class T>
    Ref<T> addChild(const Ref<T>& child)
    {
        addChildObject(child);
        return child;
    }
    template <class T>
    Ref<T> addChildAt(const Ref<T>& child, int index)
    {
        addChildObjectAt(child, index);
        return child;
    }
    virtual void addChildObject(const Ref<DisplayObject>& child);
    virtual void addChildObjectAt(const Ref<DisplayObject>& child, int index);
    // A child of another parent, or of none, is left as it is and handed back.
    virtual Ref<DisplayObject> removeChild(const DisplayObject& child);
    virtual Ref<DisplayObject> removeChildAt(int index);

    virtual const Ref<DisplayObject>& skin() const { return _skin; }
    // The skin as a container, or null when it holds no children.
    virtual Ref<runtime::display::DisplayObjectContainer> skinAsContainer() const;
    // Binds the skin (see the class comment); none writes a debug line and binds nothing.
    virtual void setSkin(const Ref<DisplayObject>& skin);

    // With auto size on, the display size (writing scales); off, the stored size (writing only stores).
    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;

    void dispose() override;

    // Stores the datum, then runs reset and onDataUpdate.
    virtual void setData(const runtime::core::Value& data);
    virtual const runtime::core::Value& data() const { return _data; }
    virtual void setAutoViewSize(bool on) { autoViewSize_ = on; }
    virtual bool autoViewSize() const { return autoViewSize_; }

    // Called with the field map (field name to type text) before each binding; an override may retype a
    // field to a class derived from its declared type, which the binding then constructs instead.
    virtual void hackUiMap(runtime::core::Value& map) { (void)map; }

    bool renderWanted() const { return renderMark_; }

protected:
    void constructed() override;

    // For onSkinComplete: a SkinError naming the skin's symbol and the child when a required field
    // stayed empty.
    void requireChild(bool bound, std::string_view childName) const;
    // The name of the skin's symbol, else of its class.
    std::string skinName() const;

    Ref<DisplayObject> _skin;
    runtime::core::Value _data;

private:
    void bindField(const std::string& name, const std::string& typeText);
    void addedToStageHandler(runtime::core::Event& event);
    void removedFromStageHandler(runtime::core::Event& event);
    void renderHandler(runtime::core::Event& event);

    Ref<DisplayObject> pendingSkin_;
    double fixedWidth_;
    double fixedHeight_;
    bool autoViewSize_;
    bool renderMark_ = false;

public:
    BOOST_DESCRIBE_CLASS(UIComponent, (), (), (), ())
};

} // namespace tkit::ui
