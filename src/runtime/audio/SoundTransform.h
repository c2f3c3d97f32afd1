#pragma once
// How loud a sound plays and where: a volume from 0 to 1 and a pan from -1 (left) to 1 (right).

#include <algorithm>

namespace runtime::audio {

struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;

    // Linear balance: at pan 0 both sides play at the full volume; towards one side the other side fades
    // linearly to silence. A mono sound goes to both sides before the balance. Out-of-range values are
    // taken at the nearest end of their range.
    double leftGain() const { return clampedVolume() * std::min(1.0, 1.0 - clampedPan()); }
    double rightGain() const { return clampedVolume() * std::min(1.0, 1.0 + clampedPan()); }

    bool operator==(const SoundTransform&) const = default;

private:
    double clampedVolume() const { return std::clamp(volume, 0.0, 1.0); }
    double clampedPan() const { return std::clamp(pan, -1.0, 1.0); }
};

} // namespace runtime::audio
