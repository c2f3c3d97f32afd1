/*
 * Keeps the story path prefix as one member of init, read and written under the same key.
 */
#include "reel/KodProjectVo.h"

namespace reel {

namespace {
constexpr const char* kKodSrc = "kodSrc";
}

std::string KodProjectVo::kodSrc() const
{
    const runtime::core::Value& prefix = init[kKodSrc];
    return prefix.isNothing() ? std::string() : prefix.toString();
}

void KodProjectVo::setKodSrc(const std::string& value)
{
    // asObject needs an object, so any other value is replaced.
    if (!init.isObject()) {
        init = runtime::core::Value::object();
    }
    init.asObject().set(kKodSrc, value);
}

} // namespace reel
