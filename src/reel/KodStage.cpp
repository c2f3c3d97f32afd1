/*
 * Builds the story display from the project record and drives one story at a time on it.
 * constructed makes the interpreter, then adds background, layers and dialog in the order that
 * sets their depth. start hands a command list to the interpreter, whose completion comes back to
 * onScriptComplete; skip reaches the same end early. Either way everything is stopped before
 * "complete" goes out, while pictures and text stay until reset, which start runs before the next
 * story.
 */
#include "reel/KodStage.h"

#include "common/driver/StageDriver.h"
#include "reel/KodDialogUI.h"
#include "reel/KodReel.h"
#include "runtime/core/Log.h"

#include <sstream>

namespace reel {

using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;

namespace {

constexpr std::uint32_t kBackgroundColor = 0x000000;

// A missing name becomes the empty string, so two nameless layers count as duplicates, and a
// missing container yields no inner names.
std::string textOf(const Value& value) { return value.isNothing() ? std::string() : value.toString(); }

} // namespace

KodStage::KodStage(Ref<KodProjectVo> project)
    : project_(project ? std::move(project) : make<KodProjectVo>())
{
}

void KodStage::constructed()
{
    QoSprite::constructed();
    scripter = make<KodScripter>(self<KodStage>());
    buildBackground();
    const Value& init = project_->init;
    buildLayers(init["imgLayer"]);
    buildChannels(init["soundChannel"]);
    dialog = make<KodDialog>();
    addChild(dialog);
    placeCharaBackdrop();
}

void KodStage::buildBackground()
{
    bg = make<runtime::display::Sprite>();
    double width = project_->stageWidht;
    double height = project_->stageHeight;
    // One missing side is enough to take both from the screen: 800 by 0 is replaced as a whole.
    // With no usable size the background is still added, but empty.
    if ((width <= 0 || height <= 0) && common::driver::StageDriver::stage) {
        width = common::driver::StageDriver::stageWidth();
        height = common::driver::StageDriver::stageHeight();
    }
    if (width > 0 && height > 0) {
        bg->graphics().beginFill(kBackgroundColor, kBackgroundDim);
        bg->graphics().drawRect(0, 0, width, height);
        bg->graphics().endFill();
    }
    addChild(bg);
}

void KodStage::buildLayers(const Value& entries)
{
    if (!entries.isArray()) {
        return;
    }
    for (const Value& entry : entries.asArray()) {
        const std::string name = textOf(entry["name"]);
        if (layers.contains(name)) {
            runtime::core::Log::error("story project: image layer \"{}\" is listed twice; the first one stays", name);
            continue;
        }
        auto layer = make<KodImgLayer>(name);
        // Entered before the container is read, so a layer that names itself is found and then
        // caught by the comparison below.
        layers.emplace(name, layer);
        layerOrder_.push_back(layer);
        std::istringstream contained(textOf(entry["container"]));
        // Names are split at commas and not trimmed: "a, b" asks for "a" and " b".
        for (std::string inner; std::getline(contained, inner, ',');) {
            Ref<KodImgLayer> child = getLayer(inner);
            // Only a layer listed earlier can be moved in: a later one, or this one, would make a cycle.
            if (!child || child == layer) {
                runtime::core::Log::error(
                    "story project: image layer \"{}\" contains \"{}\", which is not a layer listed before it", name,
                    inner);
                continue;
            }
            layer->addChild(child);
        }
        addChild(layer);
    }
}

void KodStage::buildChannels(const Value& entries)
{
    if (!entries.isArray()) {
        return;
    }
    for (const Value& entry : entries.asArray()) {
        const std::string name = textOf(entry["name"]);
        // Unlike a layer, a channel listed twice is replaced: the last entry stays.
        channels.insert_or_assign(name, make<KodSoundChannel>(name));
    }
}

void KodStage::placeCharaBackdrop()
{
    const Ref<KodImgLayer> charas = getLayer(kCharaLayer);
    const Ref<runtime::display::Sprite>& backdrop = dialog->ui->mc_charabg;
    if (charas && backdrop) {
        // Index 0 puts the backdrop beneath any layers already nested in this one.
        charas->addChildAt(backdrop, 0);
    }
}

void KodStage::start(const runtime::core::Array& exps)
{
    // Needed before reset: a channel drops its sound in stop, and its reset does nothing.
    stop();
    reset();
    const Ref<KodScriptVo>& script = KodReel::getIns()->script;
    scripter->scriptName = script ? script->name : std::string();
    scripter->run(exps, {this, &KodStage::onScriptComplete});
}

void KodStage::onScriptComplete()
{
    stop();
    // Dispatched last, so a story that a listener starts from here is not stopped again.
    dispatchEvent(Event(std::string(Event::COMPLETE)));
}

void KodStage::skip()
{
    if (!scripter->running()) {
        return;
    }
    dialog->skip();
    stop();
    onScriptComplete();
}

void KodStage::continuePlay() { scripter->stepEnd(); }

void KodStage::stop()
{
    dialog->stop();
    scripter->stop();
    for (const Ref<KodImgLayer>& layer : layerOrder_) {
        layer->stop();
    }
    for (const auto& [name, channel] : channels) {
        channel->stop();
    }
}

void KodStage::reset()
{
    scripter->reset();
    onComplete();
}

// Called from reset, not from onScriptComplete, so the last picture stays in view after
// "complete".
void KodStage::onComplete()
{
    for (const Ref<KodImgLayer>& layer : layerOrder_) {
        layer->reset();
    }
    for (const auto& [name, channel] : channels) {
        channel->reset();
    }
    dialog->reset();
}

Ref<KodImgLayer> KodStage::getLayer(std::string_view name) const
{
    const auto layer = layers.find(name);
    return layer == layers.end() ? nullptr : layer->second;
}

Ref<KodSoundChannel> KodStage::getChannel(std::string_view name) const
{
    const auto channel = channels.find(name);
    return channel == channels.end() ? nullptr : channel->second;
}

} // namespace reel
