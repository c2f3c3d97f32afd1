/*
 * Shows the latest log line on screen and copies each one to the trace output. The text field
 * exists from construction, so write() works before show() has placed it on a stage.
 */
#include "mobile/LogOverlay.h"

#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace mobile {

LogOverlay::LogOverlay()
    : field_(runtime::core::make<runtime::text::TextField>())
{
}

void LogOverlay::write(const std::string& line)
{
    runtime::core::trace(line);
    field_->setText(line);
}

void LogOverlay::show(unsigned fontSize, int y, runtime::display::Stage& stage)
{
    runtime::text::TextFormat format;
    format.font = "Arial";
    format.size = fontSize;
    format.color = kColor;
    field_->setDefaultTextFormat(format);
    field_->setWidth(stage.stageWidth());
    field_->setMultiline(false);
    field_->setSelectable(true);
    field_->setText("Ready");
    field_->setY(y);
    stage.addChild(field_);
    onScreen_ = true;

    // The timer repeats, so a display object added above the field covers it for about a second at
    // most.
    auto timer = runtime::core::make<runtime::core::Timer>(kKeepOnTopMs);
    timer->addEventListener(runtime::core::TimerEvent::TIMER, {this, &LogOverlay::keepOnTop});
    timer->start();
}

void LogOverlay::keepOnTop()
{
    auto* parent = field_->parent();
    if (onScreen_ && parent != nullptr) {
        // Index 0 is the bottom, so with five children the field moves to index 4. A field without
        // a parent is left alone.
        parent->setChildIndex(*field_, parent->numChildren() - 1);
    }
}

} // namespace mobile
