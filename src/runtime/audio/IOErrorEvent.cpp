/*
 * Keeps a failure's text beside the event type, so that a clone() carries both.
 */
#include "runtime/audio/IOErrorEvent.h"

namespace runtime::audio {

IOErrorEvent::IOErrorEvent(std::string type, std::string text)
    : Event(std::move(type))
    , text_(std::move(text))
{
}

std::unique_ptr<core::Event> IOErrorEvent::clone() const { return std::make_unique<IOErrorEvent>(*this); }

} // namespace runtime::audio
