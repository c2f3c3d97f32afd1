#include "common/manager/BaseResourceManager.h"

#include "runtime/core/Log.h"

namespace common::manager {

using runtime::core::Ref;

namespace {

std::string missLine(std::string_view id) { return "没有id为" + std::string(id) + "的资源"; }

} // namespace

void BaseResourceManager::push(const Ref<ResourceVo>& resource) { pool_[resource->id] = resource; }

Ref<BaseResourceManager::ResourceVo> BaseResourceManager::find(std::string_view id) const
{
    auto found = pool_.find(id);
    return found == pool_.end() ? nullptr : found->second;
}

Ref<BaseResourceManager::ResourceVo> BaseResourceManager::getResource(std::string_view id) const
{
    Ref<ResourceVo> resource = find(id);
    if (!resource) {
        runtime::core::trace(missLine(id));
    }
    return resource;
}

runtime::core::Value BaseResourceManager::getData(std::string_view id) const
{
    Ref<ResourceVo> resource = find(id);
    if (!resource) {
        runtime::core::trace(toString() + missLine(id));
        return nullptr;
    }
    return resource->data();
}

Ref<BaseResourceManager::ResourceVo> BaseResourceManager::remove(std::string_view id)
{
    auto found = pool_.find(id);
    if (found == pool_.end()) {
        return nullptr;
    }
    Ref<ResourceVo> resource = found->second;
    resource->dispose();
    pool_.erase(found);
    return resource;
}

bool BaseResourceManager::hasResource(std::string_view id) const { return pool_.find(id) != pool_.end(); }

} // namespace common::manager
