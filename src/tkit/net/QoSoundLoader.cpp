/*
 * Hooks one Sound to the base loader through attach, then loads it; stopping closes its stream.
 */
#include "tkit/net/QoSoundLoader.h"

namespace tkit::net {

QoSoundLoader::QoSoundLoader()
    : sound(runtime::core::make<runtime::audio::Sound>())
{
}

void QoSoundLoader::doLoad()
{
    attach(*sound);
    sound->load(src());
}

void QoSoundLoader::stopLoad()
{
    abort([this] { sound->close(); });
}

} // namespace tkit::net
