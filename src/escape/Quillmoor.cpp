#include "Quillmoor.h"

#include "DemoShot.h"

#include "runtime/clip/ClipLoader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Stage.h"
#include "runtime/io/ErrorEvent.h"

namespace escape {

namespace {

constexpr int kStageWidth = 960;
constexpr int kStageHeight = 540;
constexpr double kFrameRate = 30;
constexpr std::uint32_t kMoorNight = 0x2B2D42;

// Reads the game's scenes and puts the shot on the stage when they have arrived. The loader keeps it
// alive while it loads; then it goes.
class Opening : public runtime::core::Object {
public:
    explicit Opening(runtime::core::Ref<runtime::display::Stage> stage)
        : stage_(std::move(stage))
    {
    }

    void start()
    {
        loader_ = runtime::core::make<runtime::clip::ClipLoader>();
        loader_->addEventListener(runtime::core::Event::COMPLETE, {this, &Opening::loaded});
        loader_->addEventListener(runtime::io::ErrorEvent::IO_ERROR, {this, &Opening::failed});
        loader_->load("scenes/demo.clip");
    }

private:
    void loaded()
    {
        if (auto shot = runtime::clip::Library::shared()->create("escape.DemoShot")) {
            stage_->addChild(shot);
        }
    }
    void failed(runtime::io::ErrorEvent& error)
    {
        runtime::core::Log::error("Quillmoor cannot read its scenes: {}", error.text());
    }

    runtime::core::Ref<runtime::display::Stage> stage_;
    runtime::core::Ref<runtime::clip::ClipLoader> loader_;
};

void start(const runtime::core::Ref<runtime::display::Stage>& stage, const runtime::host::Options& /*options*/)
{
    registerClasses();
    stage->setColor(kMoorNight);
    runtime::core::make<Opening>(stage)->start();
}

} // namespace

void registerClasses() { runtime::core::Registry::add<DemoShot>("escape.DemoShot"); }

const runtime::host::Game& quillmoor()
{
    static const runtime::host::Game game{
        .name = "quillmoor",
        .title = "Quillmoor",
        .version = "0.1.0",
        .stageWidth = kStageWidth,
        .stageHeight = kStageHeight,
        .frameRate = kFrameRate,
        .icon = "",
        .addOptions = nullptr,
        .start = start,
    };
    return game;
}

} // namespace escape
