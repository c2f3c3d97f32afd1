/*
 * Keeps display objects in one dynamic object keyed by name; a lookup gives a typed reference or
 * null.
 */
#include "tgu/ViewCenter.h"

namespace tgu {

using runtime::display::DisplayObject;

void ViewCenter::mapView(std::string_view name, const Ref<DisplayObject>& view)
{
    viewDic.asObject().set(name, runtime::core::Value(view));
}

Ref<DisplayObject> ViewCenter::getView(std::string_view name) const
{
    const auto* found = viewDic.asObject().find(name);
    return found != nullptr ? found->as<DisplayObject>() : nullptr;
}

void ViewCenter::removeView(std::string_view name) { viewDic.asObject().erase(name); }

// An unknown name and a view of another class both give null here, so a caller cannot tell them
// apart.
Ref<TGUPopPanel> ViewCenter::getPanel(std::string_view name) const
{
    return std::dynamic_pointer_cast<TGUPopPanel>(getView(name));
}

} // namespace tgu
