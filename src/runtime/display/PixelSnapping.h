#pragma once
// Where a bitmap's pixels land. Never: where the transform puts them. Always: at whole device pixels.
// Auto: at whole device pixels while the bitmap is not turned.

namespace runtime::display {

enum class PixelSnapping { Never, Always, Auto };

} // namespace runtime::display
