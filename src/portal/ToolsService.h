#pragma once
// The portal's tools service: once started it checks words against the portal's banned words. It
// answers on itself, never inside the call: PortalEvent::INIT_SERVICE or CHECK_BAD_WORDS_ERROR for a
// start, BAD_WORDS_CHECKED with a JSON text {"code", "message", "word"} for a check, whose code is
// PortalCode::OK for a clean word.

#include "runtime/core/EventDispatcher.h"

#include <string>

namespace portal {

class ToolsService : public runtime::core::EventDispatcher {
public:
    virtual void start() = 0;
    // True once INIT_SERVICE has been sent.
    virtual bool ready() const = 0;
    // Throws std::logic_error before the service is ready.
    virtual void checkWords(const std::string& word) = 0;
};

} // namespace portal
