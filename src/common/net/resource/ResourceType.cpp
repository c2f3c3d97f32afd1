/*
 * Maps a type name to a new loader by comparing it with the known names in turn.
 */
#include "common/net/resource/ResourceType.h"

#include "tkit/net/QoByteLoader.h"
#include "tkit/net/QoDisplayLoader.h"
#include "tkit/net/QoSoundLoader.h"
#include "tkit/net/QoStringLoader.h"

namespace common::net::resource {

using runtime::core::make;
using runtime::core::Ref;

Ref<tkit::net::QoLoader> ResourceType::createLoader(const std::optional<std::string>& type)
{
    if (!type) {
        return make<tkit::net::QoByteLoader>();
    }
    const std::string& name = *type;
    if (name == SWF || name == JPG || name == PNG) {
        return make<tkit::net::QoDisplayLoader>();
    }
    if (name == XML || name == CSV || name == JSON || name == TXT) {
        return make<tkit::net::QoStringLoader>();
    }
    if (name == MP3) {
        return make<tkit::net::QoSoundLoader>();
    }
    // BYTE has no test of its own and lands here with the unknown names: "jpeg" or "JPG" is
    // fetched as bytes, while "jpg" gets a display loader.
    return make<tkit::net::QoByteLoader>();
}

} // namespace common::net::resource
