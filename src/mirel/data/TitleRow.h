#pragma once
// A title of the "titles" sheet, granted by finishing one task.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string>

namespace mirel::data {

struct TitleRow {
    std::int32_t level = 0;
    std::string name;
    // The id of the granting task as text, since the rule compares it as text.
    std::string getTask;

    static TitleRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
