/*
 * Reads and writes the two switches through Saver and pushes them into the sound centre and the
 * story engine. Storing and applying are separate steps, so a changed switch needs both calls.
 */
#include "mirel/panel/setting/SoundSwitches.h"

#include "common/center/SoundCenter.h"
#include "reel/KodReel.h"
#include "runtime/core/Value.h"
#include "tkit/utils/Saver.h"

#include <string>

namespace mirel::panel::setting {

using common::center::SoundCenter;
using tkit::utils::Saver;

// Compared with false rather than read as a bool: a missing value differs from false and so counts
// as on.
bool SoundSwitches::stored(std::string_view key) { return Saver::getAuto(key) != runtime::core::Value(false); }

void SoundSwitches::store(std::string_view key, bool on) { Saver::saveAuto(key, on); }

void SoundSwitches::applyStored()
{
    setMusic(stored(kMusicKey));
    setEffects(stored(kEffectKey));
}

void SoundSwitches::setMusic(bool on)
{
    SoundCenter::getInstance()->setBgmEnable(on);
    reel::KodReel::getIns()->volume = on ? 1 : 0;
}

void SoundSwitches::setEffects(bool on) { SoundCenter::getInstance()->setEffectEnable(on); }

} // namespace mirel::panel::setting
