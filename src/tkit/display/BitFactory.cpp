/*
 * Serves graphics from two static maps, one of bitmap data and one of frame sequences, so whoever
 * asks for a name shares its entry. A miss on a sequence rasterises the library symbol and stores
 * the result. Bitmap data comes from its own map first, then from the first frame of the sequence
 * with that name; clips are built over sequences. Entries stay until they are replaced or removed.
 */
#include "tkit/display/BitFactory.h"

#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Log.h"
#include "tkit/display/BitMouseClip.h"
#include "tkit/display/struct/BitFrame.h"
#include "tkit/utils/FrameCatcher.h"

#include <stdexcept>

namespace tkit::display {

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;

Ref<structs::FrameCollector> BitFactory::createBitFrameCollector(std::string_view className)
{
    if (auto found = collectorData.find(className); found != collectorData.end()) {
        return found->second;
    }
    const auto& library = runtime::clip::Library::shared();
    auto symbol = library->find(className);
    // A miss is not cached, so a symbol that joins the library later can still be found under this
    // name.
    if (!symbol) {
        runtime::core::trace("[BitFactory.createBitFrameCollector]" + std::string(className) + ",没有找到相应的类");
        return nullptr;
    }
    Ref<structs::FrameCollector> collector;
    if (symbol->kind == runtime::clip::Symbol::Kind::Bitmap) {
        auto shared = library->createBitmapData(className);
        collector = make<structs::FrameCollector>(1);
        // A copy of its own, so that removing the entry never frees the library's pixels.
        collector->set(0, make<structs::BitFrame>(shared ? shared->clone() : nullptr, 0, 0));
    } else {
        // A symbol that is not a bitmap has to be a movie clip for its frames to be caught. The
        // throw comes before the store below, so a failed name leaves no entry.
        auto clip = std::dynamic_pointer_cast<runtime::clip::MovieClip>(library->create(className));
        if (!clip) {
            throw std::invalid_argument(
                "[BitFactory.createBitFrameCollector]" + std::string(className) + "既不是MovieClip也不是BitmapData");
        }
        collector = utils::FrameCatcher::catchFrameCollector(clip);
    }
    collectorData[std::string(className)] = collector;
    return collector;
}

bool BitFactory::hasBitFrameCollector(std::string_view className) { return collectorData.contains(className); }

Ref<runtime::display::Bitmap> BitFactory::createBitmap(
    std::string_view mappingName, std::string_view pixelSnapping, bool smoothing)
{
    return make<runtime::display::Bitmap>(
        createBitmapData(mappingName), runtime::display::Bitmap::snappingFromString(pixelSnapping), smoothing);
}

Ref<BitmapData> BitFactory::createBitmapData(std::string_view mappingName)
{
    // An explicit mapping wins over a sequence of the same name, even when it holds null.
    if (auto found = bitmapdataData.find(mappingName); found != bitmapdataData.end()) {
        return found->second;
    }
    if (auto collector = createBitFrameCollector(mappingName); collector && collector->length() > 0) {
        if (const auto& frame = collector->get(0)) {
            // These pixels stay with the sequence's entry and are not copied into bitmapdataData,
            // so removeBitmapDataMapping does not reach them.
            return frame->bitmapData();
        }
        return nullptr;
    }
    runtime::core::trace("工厂和域中均没有名为" + std::string(mappingName) + "的bitmapData");
    return nullptr;
}

Ref<BitClip> BitFactory::createBitClip(std::string_view className, std::uint32_t fps, bool useBitMouse)
{
    auto collector = createBitFrameCollector(className);
    if (!collector) {
        throw std::invalid_argument("[BitFactory]没有找到名为" + std::string(className) + "的帧序列");
    }
    // Both kinds of clip share the cached sequence, while each keeps its own playing position.
    if (useBitMouse) {
        return make<BitMouseClip>(collector, fps);
    }
    return make<BitClip>(collector, fps);
}

// More than a lookup: the first call for a name may rasterise and cache its symbol, and throws
// when the symbol is neither a bitmap nor a movie clip. hasBitFrameCollector only reads its map.
bool BitFactory::hasBitmapData(std::string_view mappingName) { return createBitmapData(mappingName) != nullptr; }

void BitFactory::mappingBitmapData(std::string_view mappingName, Ref<BitmapData> bmd)
{
    bitmapdataData[std::string(mappingName)] = std::move(bmd);
}

void BitFactory::mappingFrameCollector(std::string_view mappingName, Ref<structs::FrameCollector> collector)
{
    collectorData[std::string(mappingName)] = std::move(collector);
}

void BitFactory::removeBitmapDataMapping(std::string_view mappingName)
{
    if (auto found = bitmapdataData.find(mappingName); found != bitmapdataData.end()) {
        if (found->second) {
            // Bitmaps from createBitmap share this object, so they should be finished with before
            // the mapping is removed.
            found->second->dispose();
        }
        bitmapdataData.erase(found);
    }
}

void BitFactory::removeFrameCollector(std::string_view mappingName)
{
    if (auto found = collectorData.find(mappingName); found != collectorData.end()) {
        if (found->second) {
            // Clips built from this entry hold the same collector, so they must be done with it
            // first. A later request for the name rasterises the symbol again.
            found->second->dispose();
        }
        collectorData.erase(found);
    }
}

} // namespace tkit::display
