#pragma once
// The pointer shapes the stage asks its host to show.

namespace runtime::display {

enum class Cursor { Arrow, Hand, IBeam, Hidden };

} // namespace runtime::display
