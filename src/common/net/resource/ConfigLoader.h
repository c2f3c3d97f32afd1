#pragma once
// Fetches the configuration document, reads it as XML and hands it to the configuration manager.

#include "tkit/net/QoStringLoader.h"
#include "tkit/utils/core/Singleton.h"

#include <string>

namespace common::net::resource {

class ConfigLoader : public tkit::utils::core::Singleton {
public:
    using Handler = tkit::net::QoLoader::Handler;
    using ErrorHandler = tkit::net::QoLoader::ErrorHandler;

    static Ref<ConfigLoader> getInstance() { return getInstanceOrCreate<ConfigLoader>(); }

    // Fetches the document; onloaded runs once the manager has read it, onerror takes a failed fetch.
    // A text that is not well-formed XML throws its parse error out of the completion, unread.
    void loadConfig(const std::string& src, Handler onloaded = nullptr, ErrorHandler onerror = nullptr);

    // The one text loader of every load.
    const Ref<tkit::net::QoStringLoader>& loader() const { return loader_; }

protected:
    void constructed() override;

private:
    void completeHandler();

    Ref<tkit::net::QoStringLoader> loader_;
    Handler onloaded_;
};

} // namespace common::net::resource
