#include "common/manager/ConfigManager.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/Convert.h"
#include "tkit/utils/Paster.h"

#include <algorithm>
#include <iterator>

namespace common::manager {

using runtime::core::Ref;
using runtime::core::XmlElement;

namespace {

constexpr std::string_view kResource = "resource";
constexpr std::string_view kSetting = "setting";
constexpr std::string_view kPara = "para";

} // namespace

Ref<ConfigManager::ResourceVo> ConfigManager::readResource(const XmlElement& element)
{
    auto record = runtime::core::make<ResourceVo>();
    record->setBySrc(element.attribute("src").value_or(""));
    // A present attribute overrides what the source gave, even when it is empty.
    if (auto id = element.attribute("id")) {
        record->id = *id;
    }
    if (auto type = element.attribute("type")) {
        record->type = *type;
    }
    if (auto start = element.attribute("loadwhenstart")) {
        record->loadwhenstart = runtime::core::convert::toInt32(runtime::core::convert::toNumber(*start));
    }
    if (auto size = element.attribute("size")) {
        record->size = tkit::utils::Paster::sizeFormat(*size);
    }
    if (auto team = element.attribute("team")) {
        record->team = *team;
    }
    if (auto param = element.attribute("param")) {
        record->param = *param;
    }
    return record;
}

void ConfigManager::setup(const XmlElement& config)
{
    if (!resourceList_) {
        resourceList_.emplace();
    }
    config_ = config;
    for (const XmlElement* element : config_->children(kResource)) {
        resourceList_->push_back(readResource(*element));
    }
    std::vector<const XmlElement*> settings = config_->children(kSetting);
    if (settings.empty()) {
        return;
    }
    std::vector<const XmlElement*> paras;
    for (const XmlElement* setting : settings) {
        for (const XmlElement* para : setting->children(kPara)) {
            paras.push_back(para);
        }
    }
    center::ParaCenter::loadXMLListValue(paras);
}

Ref<ConfigManager::ResourceVo> ConfigManager::getResource(std::string_view id) const
{
    if (resourceList_) {
        for (const Ref<ResourceVo>& record : *resourceList_) {
            if (record->id == id) {
                return record;
            }
        }
    }
    return nullptr;
}

void ConfigManager::addResource(Ref<ResourceVo> resource)
{
    if (!resourceList_) {
        resourceList_.emplace();
    }
    resourceList_->push_back(std::move(resource));
}

template <class Keep>
ConfigManager::ResourceList ConfigManager::select(Keep keep) const
{
    ResourceList found;
    if (resourceList_) {
        std::copy_if(resourceList_->begin(), resourceList_->end(), std::back_inserter(found), keep);
    }
    return found;
}

ConfigManager::ResourceList ConfigManager::getResourceTeam(std::string_view team) const
{
    return select([team](const Ref<ResourceVo>& record) { return record->team && *record->team == team; });
}

ConfigManager::ResourceList ConfigManager::getResourceWhenStart() const
{
    return select([](const Ref<ResourceVo>& record) { return record->loadwhenstart != 0; });
}

} // namespace common::manager
