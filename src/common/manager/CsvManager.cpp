#include "common/manager/CsvManager.h"

#include "common/manager/DM.h"

namespace common::manager {

using runtime::core::Ref;
using tkit::utils::csv::Csv;

void CsvManager::push(const Ref<ResourceVo>& resource)
{
    BaseResourceManager::push(resource);
    DM::getInstance()->importVo(resource);
}

Ref<Csv> CsvManager::getCSV(std::string_view id) const
{
    runtime::core::Value text = getData(id);
    if (text.isNothing()) {
        return nullptr;
    }
    auto csv = runtime::core::make<Csv>();
    csv->csvDecode(text);
    return csv;
}

} // namespace common::manager
