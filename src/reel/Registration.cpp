/*
 * Enters six story classes in the runtime's registry under fixed qualified names, which are
 * separate strings and do not follow a renamed C++ class. KodStage makes its interpreter and sound
 * channels directly; they have no entry here.
 */
#include "reel/Registration.h"

#include "reel/KodDialog.h"
#include "reel/KodDialogUI.h"
#include "reel/KodImgLayer.h"
#include "reel/KodNameUI.h"
#include "reel/KodProjectVo.h"
#include "reel/KodStage.h"
#include "runtime/core/Registry.h"

namespace reel {

void registerClasses()
{
    using runtime::core::Registry;
    Registry::add<KodProjectVo>("net.tesmo.reel.KodProjectVo");
    Registry::add<KodDialog>("net.tesmo.reel.KodDialog");
    Registry::add<KodDialogUI>("net.tesmo.reel.KodDialogUI");
    Registry::add<KodNameUI>("net.tesmo.reel.KodNameUI");
    Registry::add<KodStage>("net.tesmo.reel.KodStage");
    Registry::add<KodImgLayer>("net.tesmo.reel.KodImgLayer");
}

} // namespace reel
