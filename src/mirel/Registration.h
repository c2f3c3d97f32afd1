#pragma once
// The agency game's classes under their qualified names, as stored records carry them; the host calls
// this once at start-up, before any record is read back.

namespace mirel {

void registerClasses();

} // namespace mirel
