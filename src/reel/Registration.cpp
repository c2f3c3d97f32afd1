#include "reel/Registration.h"

#include "reel/KodProjectVo.h"
#include "runtime/core/Registry.h"

namespace reel {

void registerClasses() { runtime::core::Registry::add<KodProjectVo>("net.tesmo.reel.KodProjectVo"); }

} // namespace reel
