#pragma once
// The display on which stories play, built once from the project at engine start-up. So far it holds
// its background container, the bottom child, and takes the command list of a story to run; the image
// layers, sound channels, dialog box and command interpreter are still to come.

#include "reel/KodProjectVo.h"
#include "runtime/core/Value.h"
#include "runtime/display/Sprite.h"
#include "tkit/display/QoSprite.h"

namespace reel {

class KodStage : public tkit::display::QoSprite {
public:
    explicit KodStage(runtime::core::Ref<KodProjectVo> project);

    // The background container: a plain container in which nothing is drawn.
    runtime::core::Ref<runtime::display::Sprite> bg;

    // Runs the command list from its first command.
    void start(const runtime::core::Array& exps);

    const runtime::core::Ref<KodProjectVo>& project() const { return project_; }

protected:
    // Builds the stage from the project.
    void constructed() override;

private:
    runtime::core::Ref<KodProjectVo> project_;
};

} // namespace reel
