#pragma once
// A registry of display objects by name, through which the host hands the game views it made.

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

#include <string_view>

namespace tgu {

class ViewCenter : public tkit::utils::core::Singleton {
public:
    static Ref<ViewCenter> getIns() { return getInstanceOrCreate<ViewCenter>(); }

    // Name to display object.
    runtime::core::Value viewDic = runtime::core::Value::object();

    // Stores the view under the name, in place of any earlier one.
    void mapView(std::string_view name, const Ref<runtime::display::DisplayObject>& view);
    // The view under the name, or none.
    Ref<runtime::display::DisplayObject> getView(std::string_view name) const;
    // Forgets the name; a name that holds nothing is ignored.
    void removeView(std::string_view name);
    // The view under the name when it is a game panel, else none.
    Ref<TGUPopPanel> getPanel(std::string_view name) const;
};

} // namespace tgu
