#pragma once
// The story engine's classes under their qualified names; the game calls this once before the engine
// starts, since the project record is filled through its registered fields.

namespace reel {

void registerClasses();

} // namespace reel
