#pragma once
// The store of CSV texts, handed back as readers decoded anew on every read.

#include "common/manager/BaseResourceManager.h"
#include "tkit/utils/csv/Csv.h"

namespace common::manager {

class CsvManager : public BaseResourceManager {
public:
    // Stores the record, then builds its static-data table.
    void push(const runtime::core::Ref<ResourceVo>& resource) override;
    // A new reader that has decoded the stored text into its header and records; null when nothing is
    // stored.
    runtime::core::Ref<tkit::utils::csv::Csv> getCSV(std::string_view id) const;

protected:
    std::string_view className() const override { return "CsvManager"; }
};

} // namespace common::manager
