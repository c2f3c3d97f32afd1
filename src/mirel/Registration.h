#pragma once
// The agency game's classes under their qualified names, as stored records carry them and as skins are
// bound; the host calls this once at start-up, before any record is read back or screen is built.

namespace mirel {

void registerClasses();

} // namespace mirel
