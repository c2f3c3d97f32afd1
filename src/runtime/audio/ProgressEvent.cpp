/*
 * Holds two byte counts, fixed when the event is made; clone() copies them into an event of its
 * own.
 */
#include "runtime/audio/ProgressEvent.h"

namespace runtime::audio {

ProgressEvent::ProgressEvent(std::string type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal)
    : Event(std::move(type))
    , bytesLoaded_(bytesLoaded)
    , bytesTotal_(bytesTotal)
{
}

std::unique_ptr<core::Event> ProgressEvent::clone() const { return std::make_unique<ProgressEvent>(*this); }

} // namespace runtime::audio
