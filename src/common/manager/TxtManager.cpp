#include "common/manager/TxtManager.h"

#include "tkit/utils/json/Json.h"

namespace common::manager {

std::optional<std::string> TxtManager::getTxt(std::string_view id) const
{
    runtime::core::Value text = getData(id);
    if (text.isNothing()) {
        return std::nullopt;
    }
    return text.toString();
}

runtime::core::Value TxtManager::getJson(std::string_view id) const
{
    runtime::core::Value text = getData(id);
    if (text.isNothing()) {
        return nullptr;
    }
    return tkit::utils::json::Json::decode(text.toString());
}

} // namespace common::manager
