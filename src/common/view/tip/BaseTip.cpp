/*
 * Stores the tip's data as it is handed in and reports the sprite's own width and height as the
 * tip's size.
 */
#include "common/view/tip/BaseTip.h"

namespace common::view::tip {

void BaseTip::importData(const runtime::core::Value& data) { data_ = data; }

void BaseTip::resetData() { data_ = runtime::core::Value::object(); }

double BaseTip::tipWidth() const { return width(); }

double BaseTip::tipHeight() const { return height(); }

} // namespace common::view::tip
