#include "common/utils/global.h"

namespace common::utils {

runtime::core::Value& global()
{
    static runtime::core::Value root = runtime::core::Value::object();
    return root;
}

} // namespace common::utils
