#pragma once
// Loads a sound that streams its file from a path or an address through the loader protocol.

#include "runtime/audio/Sound.h"
#include "tkit/net/QoLoader.h"

namespace tkit::net {

class QoSoundLoader : public QoLoader {
public:
    QoSoundLoader();

    // The sound, made with the loader; what a completed load gives, ready to play.
    runtime::core::Ref<runtime::audio::Sound> sound;

    void doLoad() override;
    runtime::core::Value getData() const override { return sound; }
    // Closes the sound's stream; the callbacks and handlers stay.
    void stopLoad() override;

protected:
    runtime::core::EventDispatcher* transfer() const override { return sound.get(); }
};

} // namespace tkit::net
