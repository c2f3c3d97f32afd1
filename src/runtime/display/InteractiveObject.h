#pragma once
// A display object that takes pointer and keyboard input: whether it can be the target of pointer events,
// of double clicks, of the tab order, and the hooks a text field overrides to take focus and typed text.

#include "runtime/display/Cursor.h"
#include "runtime/display/DisplayObject.h"

#include <optional>
#include <string_view>

namespace runtime::display {

class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }

    // True when this object has the stage's keyboard focus.
    bool hasFocus() const;

    // ---- hooks for text fields ----
    // Whether a press on the object gives it the keyboard focus.
    virtual bool acceptsFocus() const { return false; }
    // Whether the object edits typed text while it has the focus.
    virtual bool acceptsTextInput() const { return false; }
    // Committed text from the keyboard or an input method, after its TextEvent was not cancelled.
    virtual void insertText(std::string_view /*utf8*/) {}
    // The input method's text in progress, with its cursor and selection in bytes.
    virtual void setComposition(std::string_view /*utf8*/, int /*cursor*/, int /*selectionLength*/) {}
    // Where text is typed, in the object's coordinates (its bounds by default).
    virtual geom::Rectangle textInputBounds() const { return getBounds(this); }
    // The pointer shape over this object, when it wants one of its own.
    virtual std::optional<Cursor> cursorHint() const { return std::nullopt; }

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    int tabIndex_ = -1;
};

} // namespace runtime::display
