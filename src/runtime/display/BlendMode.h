#pragma once
// How an object's pixels combine with what lies below it. Layer draws a container as one picture first,
// so that its alpha fades it as a whole instead of each child on its own.

namespace runtime::display {

enum class BlendMode { Normal, Layer, Add, Multiply, Screen, Erase };

} // namespace runtime::display
