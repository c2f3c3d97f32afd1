/*
 * Hands one reused URLLoader to the base loader's attach, then starts it; stopping closes it
 * through abort.
 */
#include "tkit/net/QoStringLoader.h"

namespace tkit::net {

QoStringLoader::QoStringLoader()
    : urlLoader(runtime::core::make<runtime::io::URLLoader>())
{
}

void QoStringLoader::doLoad()
{
    attach(*urlLoader);
    urlLoader->load(src());
}

void QoStringLoader::stopLoad()
{
    abort([this] { urlLoader->close(); });
}

} // namespace tkit::net
