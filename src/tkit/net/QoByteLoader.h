#pragma once
// Loads raw bytes from a path or an address through the loader protocol: the text loader's transfer,
// set to deliver a byte buffer.

#include "tkit/net/QoStringLoader.h"

namespace tkit::net {

class QoByteLoader : public QoStringLoader {
public:
    QoByteLoader() { urlLoader->setDataFormat(runtime::io::DataFormat::Binary); }
};

} // namespace tkit::net
