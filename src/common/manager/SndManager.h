#pragma once
// The store of sounds: loaded sound files, and the library's sound symbols once they were asked for;
// a path or address of a sound file is streamed anew on every read.

#include "common/manager/BaseResourceManager.h"
#include "runtime/audio/Sound.h"

namespace common::manager {

class SndManager : public BaseResourceManager {
public:
    // The stored sound; else the library's sound symbol of that qualified name, made once and stored;
    // else, for an id with ".mp3" after its first character or with "http://" or "file://", a new
    // streaming sound. Any other id throws std::invalid_argument.
    runtime::core::Ref<runtime::audio::Sound> getSound(std::string_view id);

protected:
    std::string_view className() const override { return "SndManager"; }
};

} // namespace common::manager
