/*
 * Chains a fetch, a parse and the manager's setup, and then runs the caller's handler. A failed
 * fetch goes to the caller's error handler instead.
 */
#include "common/net/resource/ConfigLoader.h"

#include "common/manager/ConfigManager.h"
#include "runtime/core/XmlElement.h"

namespace common::net::resource {

void ConfigLoader::constructed()
{
    Singleton::constructed();
    loader_ = runtime::core::make<tkit::net::QoStringLoader>();
}

void ConfigLoader::loadConfig(const std::string& src, Handler onloaded, ErrorHandler onerror)
{
    onloaded_ = onloaded.owning();
    loader_->load(src, {this, &ConfigLoader::completeHandler}, nullptr, std::move(onerror));
}

void ConfigLoader::completeHandler()
{
    runtime::core::XmlElement config = runtime::core::XmlElement::parse(loader_->getData().asString());
    manager::ConfigManager::getInstance()->setup(config);
    // Moved out and cleared before the call, so a load started inside the handler keeps its own
    // handler.
    Handler onloaded = std::move(onloaded_);
    onloaded_ = nullptr;
    if (!onloaded.empty()) {
        onloaded();
    }
}

} // namespace common::net::resource
