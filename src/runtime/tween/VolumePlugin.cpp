/*
 * Makes "volume" and "pan" tweenable on a sound channel or on the mixer. build picks one of two
 * accessor tables by the target's dynamic type and gives takeNumbers a lookup in it; for other
 * targets it does nothing. The accessors work on a sound transform, reading one field or replacing
 * one field and setting the whole transform again.
 */
#include "runtime/tween/VolumePlugin.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/tween/MixerVolume.h"
#include "runtime/tween/NumberTrack.h"

#include <array>
#include <string_view>

namespace runtime::tween {

namespace {

using audio::Mixer;
using audio::SoundChannel;
using audio::SoundTransform;

// The cast is unchecked: these accessors are only handed out after build has found the target to
// be a SoundChannel.
SoundChannel& channel(core::Object& o) { return static_cast<SoundChannel&>(o); }
const SoundChannel& channel(const core::Object& o) { return static_cast<const SoundChannel&>(o); }

// The field is a template argument, so one body serves both properties and each instance is still
// a plain function that the table can hold.
template <double SoundTransform::*Field>
void setOnChannel(core::Object& o, double value)
{
    // The present transform is read anew on each write and only one field is changed, so a volume
    // tween and a pan tween of the same channel can run side by side.
    SoundTransform transform = channel(o).soundTransform();
    transform.*Field = value;
    channel(o).setSoundTransform(transform);
}

// The object passed in only selects this table; the value itself lives in the one mixer.
template <double SoundTransform::*Field>
void setOnMixer(core::Object& /*stand-in*/, double value)
{
    SoundTransform transform = Mixer::instance().soundTransform();
    transform.*Field = value;
    Mixer::instance().setSoundTransform(transform);
}

const std::array<NamedAccessor, 2> kChannelProperties{{
    {"volume",
        {[](const core::Object& o) { return channel(o).soundTransform().volume; },
            setOnChannel<&SoundTransform::volume>}},
    {"pan",
        {[](const core::Object& o) { return channel(o).soundTransform().pan; }, setOnChannel<&SoundTransform::pan>}},
}};

const std::array<NamedAccessor, 2> kMixerProperties{{
    {"volume",
        {[](const core::Object&) { return Mixer::instance().soundTransform().volume; },
            setOnMixer<&SoundTransform::volume>}},
    {"pan",
        {[](const core::Object&) { return Mixer::instance().soundTransform().pan; }, setOnMixer<&SoundTransform::pan>}},
}};

} // namespace

void VolumePlugin::build(core::Object& target, Props& props, Tracks& tracks) const
{
    if (dynamic_cast<SoundChannel*>(&target) != nullptr) {
        takeNumbers(
            target, props, tracks, [](std::string_view name) { return findAccessor(kChannelProperties, name); });
    } else if (dynamic_cast<MixerVolume*>(&target) != nullptr) {
        takeNumbers(target, props, tracks, [](std::string_view name) { return findAccessor(kMixerProperties, name); });
    }
}

} // namespace runtime::tween
