#pragma once
// Quillmoor as its hosts see it: a 960x540 stage at 30 frames a second and how the game starts on it.

#include "runtime/host/Game.h"

namespace escape {

const runtime::host::Game& quillmoor();
// Registers the classes that Quillmoor's clips are bound to.
void registerClasses();

} // namespace escape
