#pragma once
// The wrapper's debug log: every line goes to the trace output and becomes the text of a one-line green
// overlay, which stays above everything once it is on screen.

#include "runtime/core/Object.h"

#include <string>

namespace runtime::display {
class Stage;
}
namespace runtime::text {
class TextField;
}

namespace mobile {

class LogOverlay : public runtime::core::Object {
public:
    static constexpr double kKeepOnTopMs = 1000;
    static constexpr std::uint32_t kColor = 0x00FF00;

    LogOverlay();

    void write(const std::string& line);
    // Puts the overlay on the stage and starts one more timer that keeps it on top.
    void show(unsigned fontSize, int y, runtime::display::Stage& stage);

    runtime::text::TextField& field() const { return *field_; }
    bool onScreen() const { return onScreen_; }

private:
    void keepOnTop();

    runtime::core::Ref<runtime::text::TextField> field_;
    bool onScreen_ = false;
};

} // namespace mobile
