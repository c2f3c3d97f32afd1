/*
 * Cuts a record's id and type out of its source path and keeps the loaded flag in step with the
 * content.
 */
#include "common/net/resource/ResourceVo.h"

namespace common::net::resource {

ResourceVo::ResourceVo(std::string source)
{
    if (!source.empty()) {
        setBySrc(source);
    }
}

void ResourceVo::setBySrc(std::string_view source)
{
    src = std::string(source);
    // Only "/" separates folders: a backslash is part of the name.
    std::size_t slash = source.rfind('/');
    std::string_view name = slash == std::string_view::npos ? source : source.substr(slash + 1);
    // The first dot counts, not the last: "ui/hero.min.png" gives id "hero" and type "min", and
    // ".png" gives an empty id.
    std::size_t firstDot = name.find('.');
    id = std::string(name.substr(0, firstDot));
    if (firstDot == std::string_view::npos) {
        type.reset();
    } else {
        std::string_view rest = name.substr(firstDot + 1);
        type = std::string(rest.substr(0, rest.find('.')));
    }
    // A new source must be fetched again; content, failed flag and retry count stay as they were.
    loaded_ = false;
    size = kNoSize;
}

void ResourceVo::setData(runtime::core::Value data)
{
    data_ = std::move(data);
    loaded_ = true;
}

void ResourceVo::removeData()
{
    data_ = runtime::core::Value();
    loaded_ = false;
}

void ResourceVo::dispose()
{
    loaded_ = false;
    failed_ = false;
    data_ = runtime::core::Value();
}

} // namespace common::net::resource
