/*
 * Formats the message in the base class before the file name is moved into its field.
 */
#include "runtime/clip/ClipError.h"

#include <fmt/format.h>

namespace runtime::clip {

ClipError::ClipError(std::string file, int line, const std::string& cause)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, cause))
    , file_(std::move(file))
    , line_(line)
    , cause_(cause)
{
}

} // namespace runtime::clip
