#pragma once
// Brightens display objects while the pointer hovers over or presses them; one lighter serves any number
// of objects.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/geom/ColorTransform.h"

#include <cstdint>

namespace common::utils {

class TouchLighter : public runtime::core::Object {
public:
    static constexpr std::uint32_t kLightColor = 0xFFFFFF;
    static constexpr double kHoverLight = 0.1;
    static constexpr double kPressLight = 0.2;

    explicit TouchLighter(double hoverLight = kHoverLight, double pressLight = kPressLight);

    // Listens to the object's pointer events of this platform, weakly: the lighter is not kept alive.
    void setDisplay(runtime::display::DisplayObject& dis);
    // Stops listening and gives the object its plain look.
    void removeDisplay(runtime::display::DisplayObject& dis);

    const runtime::geom::ColorTransform& hoverTransform() const { return hoverTrans; }
    const runtime::geom::ColorTransform& pressTransform() const { return pressTrans; }

private:
    void hoverHandler(runtime::core::Event& event);
    void pressHandler(runtime::core::Event& event);
    void plainHandler(runtime::core::Event& event);
    // Listens or stops listening to the four events of this platform.
    void listen(runtime::display::DisplayObject& dis, bool on);

    runtime::geom::ColorTransform hoverTrans;
    runtime::geom::ColorTransform pressTrans;
};

} // namespace common::utils
