#include "reel/KodStage.h"

namespace reel {

using runtime::core::make;
using runtime::core::Ref;

KodStage::KodStage(Ref<KodProjectVo> project)
    : project_(std::move(project))
{
}

void KodStage::constructed()
{
    QoSprite::constructed();
    bg = make<runtime::display::Sprite>();
    addChild(bg);
}

void KodStage::start(const runtime::core::Array& /*exps*/)
{
    // The interpreter that runs the list comes with the rest of the stage.
}

} // namespace reel
