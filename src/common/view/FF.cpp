/*
 * Turns a symbol name into something that can be displayed. Authored clips come from the override
 * table or the clip library, while bitmaps, bitmap sprites and frame clips are built on what
 * BitFactory finds for the name. Failure differs by route: getMC logs and returns null, whereas
 * whatever goes through sequenceOf throws, so a caller must know whether to test the result or
 * catch.
 */
#include "common/view/FF.h"

#include "common/manager/RM.h"
#include "common/pool/BMCPool.h"
#include "common/view/tools/BitClipOncer.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Log.h"
#include "tkit/display/BitClip.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/BitMouseClip.h"
#include "tkit/display/BitMouseSprite.h"
#include "tkit/display/BitSprite.h"
#include "tkit/display/QoSprite.h"

#include <exception>
#include <stdexcept>

namespace common::view {

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Bitmap;
using tkit::display::BitFactory;

void FF::notFound(std::string_view name)
{
    runtime::core::trace("[FF.getMC]没有找到名为" + std::string(name) + "的MovieClip");
}

Ref<runtime::clip::MovieClip> FF::getMC(std::string_view name, bool catchAsBitmap)
{
    Ref<runtime::core::Object> made;
    try {
        // An override wins over a library symbol of the same name. With neither, made stays null
        // and ends in the not-found branch.
        if (auto hack = hackMCApplication.find(name); hack != hackMCApplication.end()) {
            made = hack->second.newInstance();
        } else if (runtime::clip::Library::shared()->has(name)) {
            made = runtime::clip::Library::shared()->create(name);
        }
    } catch (const std::exception&) {
        // A standard exception while the clip is built counts as a missing symbol, so callers have
        // one failure result to handle.
        made = nullptr;
    }
    // The cast also turns away a symbol that exists but is no MovieClip, such as a plain sprite;
    // it is reported as not found too.
    auto clip = std::dynamic_pointer_cast<runtime::clip::MovieClip>(made);
    if (!clip) {
        notFound(name);
        return nullptr;
    }
    clip->setCacheAsBitmap(catchAsBitmap);
    return clip;
}

Ref<runtime::display::Sprite> FF::getSWF(std::string_view name)
{
    manager::RM::getInstance();
    return manager::RM::SWF->getSWF(name);
}

Ref<tkit::display::structs::FrameCollector> FF::sequenceOf(std::string_view name)
{
    auto collector = BitFactory::createBitFrameCollector(name);
    // getFC asks BitFactory directly and passes a null collector on; callers of this method get an
    // exception instead and need no check.
    if (!collector) {
        throw std::invalid_argument("[BitFactory]没有找到名为" + std::string(name) + "的帧序列");
    }
    return collector;
}

Ref<tkit::display::BitClip> FF::getBMC(std::string_view name, std::uint32_t fps)
{
    return BitFactory::createBitClip(name, fps);
}

Ref<tools::BitClipOncer> FF::getBMCO(std::string_view name, const Ref<pool::BMCPool>& pool, std::uint32_t fps)
{
    auto clip = make<tools::BitClipOncer>(sequenceOf(name), fps);
    // The name and the pool are in place before init runs.
    clip->classname = std::string(name);
    clip->targetPool = pool;
    clip->init();
    return clip;
}

Ref<tkit::display::BitMouseClip> FF::getBMMC(std::string_view name, std::uint32_t fps)
{
    // The cast gives null when the factory returns nothing or a clip of another type.
    return std::dynamic_pointer_cast<tkit::display::BitMouseClip>(BitFactory::createBitClip(name, fps, true));
}

Ref<Bitmap> FF::getBM(std::string_view name, std::string_view pixelSnapping, bool smoothing)
{
    return BitFactory::createBitmap(name, pixelSnapping, smoothing);
}

Ref<tkit::display::BitMouseSprite> FF::getBMS(std::string_view name, std::string_view pixelSnapping, bool smoothing)
{
    return make<tkit::display::BitMouseSprite>(getBM(name, pixelSnapping, smoothing));
}

Ref<tkit::display::QoSprite> FF::getS(std::string_view name, std::string_view pixelSnapping, bool smoothing)
{
    auto sprite = make<tkit::display::QoSprite>();
    sprite->addChild(getBM(name, pixelSnapping, smoothing));
    return sprite;
}

Ref<tkit::display::BitSprite> FF::getBS(std::string_view name, bool mouseEnable, bool smooth)
{
    auto collector = sequenceOf(name);
    const auto& first = collector->get(0);
    // With an empty first frame the sprite is still made, over a bitmap without data that stays at
    // 0, 0.
    auto bitmap = make<Bitmap>(first ? first->bitmapData() : nullptr, Bitmap::PixelSnapping::Auto, smooth);
    if (first) {
        bitmap->setPosition(first->floatX(), first->floatY());
    }
    auto sprite = make<tkit::display::BitSprite>(bitmap);
    // Both switches are needed: the first covers the sprite itself, the second its children.
    if (!mouseEnable) {
        sprite->setMouseEnabled(false);
        sprite->setMouseChildren(false);
    }
    return sprite;
}

Ref<runtime::display::BitmapData> FF::getBMD(std::string_view name) { return BitFactory::createBitmapData(name); }

Ref<tkit::display::structs::FrameCollector> FF::getFC(std::string_view name)
{
    return BitFactory::createBitFrameCollector(name);
}

Ref<tkit::display::structs::IFrame> FF::getF(std::string_view name, int flag) { return sequenceOf(name)->get(flag); }

bool FF::hasBitmapData(std::string_view name) { return BitFactory::hasBitmapData(name); }

} // namespace common::view
