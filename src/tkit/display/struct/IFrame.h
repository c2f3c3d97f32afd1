#pragma once
// One cached frame as bitmap sprites and clips read it: its pixels, where they sit, and its label.

#include "runtime/core/Object.h"
#include "runtime/display/BitmapData.h"

#include <functional>
#include <optional>
#include <string>

namespace tkit::display::structs {

class IFrame {
public:
    virtual ~IFrame() = default;
    virtual const runtime::core::Ref<runtime::display::BitmapData>& bitmapData() const = 0;
    virtual void setBitmapData(runtime::core::Ref<runtime::display::BitmapData> data) = 0;
    // The top-left pixel of the bitmap in the symbol's coordinates.
    virtual int floatX() const = 0;
    virtual int floatY() const = 0;
    virtual const std::optional<std::string>& label() const = 0;
    virtual void setLabel(std::optional<std::string> label) = 0;
    virtual const std::function<void()>& action() const = 0;
};

} // namespace tkit::display::structs
