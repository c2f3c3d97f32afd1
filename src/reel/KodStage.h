#pragma once
// The display on which stories play, built once from the project at engine start-up: a background
// container, the project's named image layers in their depth order and the dialog box on top, with the
// project's named sound channels. It runs a story's commands through its interpreter and dispatches
// "complete" when the story has run to its end or has been skipped.

#include "reel/KodDialog.h"
#include "reel/KodImgLayer.h"
#include "reel/KodProjectVo.h"
#include "reel/KodScripter.h"
#include "reel/KodSoundChannel.h"
#include "runtime/core/Value.h"
#include "runtime/display/Sprite.h"
#include "tkit/display/QoSprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace reel {

class KodStage : public tkit::display::QoSprite {
public:
    // The name of the layer into which the dialog skin's character backdrop moves.
    static constexpr const char* kCharaLayer = "_charas";
    // How much the background container darkens what lies under a transparent story.
    static constexpr double kBackgroundDim = 0.35;

    explicit KodStage(runtime::core::Ref<KodProjectVo> project = nullptr);

    // The bottom child, shown only under a transparent story: a dim the size of the project's stage over
    // the screen beneath, which also keeps the pointer from reaching that screen.
    runtime::core::Ref<runtime::display::Sprite> bg;
    // Every image layer by name, nested ones included.
    std::map<std::string, Ref<KodImgLayer>, std::less<>> layers;
    std::map<std::string, Ref<KodSoundChannel>, std::less<>> channels;
    Ref<KodScripter> scripter;
    // The top child.
    Ref<KodDialog> dialog;

    // Ends whatever runs, resets everything and runs the command list from its first command.
    void start(const runtime::core::Array& exps);
    // Stops everything and dispatches "complete"; the interpreter calls it after the last command.
    void onScriptComplete();
    // Ends the story now: "complete" follows at once. Nothing happens when no story is running.
    void skip();
    // Ends a "program" wait and runs on.
    void continuePlay();
    // Ends every wait, move and sound; pictures, text and settings stay in view.
    void stop();
    // Takes the pictures and the dialog text away and the interpreter back to its start.
    void reset();
    // The pictures, sounds and dialog reset, without touching the interpreter.
    void onComplete();

    // None when the project has no layer or channel of that name.
    Ref<KodImgLayer> getLayer(std::string_view name) const;
    Ref<KodSoundChannel> getChannel(std::string_view name) const;

    const runtime::core::Ref<KodProjectVo>& project() const { return project_; }

protected:
    // Builds the stage from the project.
    void constructed() override;

private:
    void buildBackground();
    void buildLayers(const runtime::core::Value& entries);
    void buildChannels(const runtime::core::Value& entries);
    void placeCharaBackdrop();

    runtime::core::Ref<KodProjectVo> project_;
    // The layers in the order the project lists them, for stopping and resetting in a fixed order.
    std::vector<Ref<KodImgLayer>> layerOrder_;
};

} // namespace reel
