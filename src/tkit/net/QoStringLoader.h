#pragma once
// Loads a text from a path or an address through the loader protocol.

#include "runtime/io/URLLoader.h"
#include "tkit/net/QoLoader.h"

namespace tkit::net {

class QoStringLoader : public QoLoader {
public:
    QoStringLoader();

    // The transfer, made with the loader and used for every load.
    runtime::core::Ref<runtime::io::URLLoader> urlLoader;

    void doLoad() override;
    // The received text (bytes for the byte loader); undefined before a completion.
    runtime::core::Value getData() const override { return urlLoader->data(); }
    // Aborts the transfer; the callbacks and handlers stay.
    void stopLoad() override;

protected:
    runtime::core::EventDispatcher* transfer() const override { return urlLoader.get(); }
};

} // namespace tkit::net
