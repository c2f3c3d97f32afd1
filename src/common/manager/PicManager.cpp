#include "common/manager/PicManager.h"

#include "tkit/display/BitFactory.h"

#include <stdexcept>

namespace common::manager {

using runtime::core::Ref;
using runtime::display::Bitmap;
using tkit::display::BitFactory;

void PicManager::push(const Ref<ResourceVo>& resource)
{
    BaseResourceManager::push(resource);
    if (!resource->loaded()) {
        return;
    }
    Ref<Bitmap> picture = resource->data().as<Bitmap>();
    if (!picture || !picture->bitmapData()) {
        throw std::logic_error(
            "config.xml中[" + resource->src + "]文件的文件类型是[" + resource->type.value_or("") + "],是否出错？");
    }
    BitFactory::mappingBitmapData(resource->id, picture->bitmapData());
}

Ref<PicManager::ResourceVo> PicManager::remove(std::string_view id)
{
    Ref<ResourceVo> resource = find(id);
    if (!resource) {
        return nullptr;
    }
    if (resource->loaded()) {
        BitFactory::removeBitmapDataMapping(resource->id);
    }
    return BaseResourceManager::remove(id);
}

Ref<Bitmap> PicManager::getPIC(std::string_view id) const
{
    if (!find(id)) {
        return nullptr;
    }
    return BitFactory::createBitmap(id);
}

} // namespace common::manager
