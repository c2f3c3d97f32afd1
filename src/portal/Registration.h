#pragma once
// The portal's classes under their qualified names; the game calls this once before a portal window is
// shown, since the windows' skins are bound through their registered fields.

namespace portal {

void registerClasses();

} // namespace portal
