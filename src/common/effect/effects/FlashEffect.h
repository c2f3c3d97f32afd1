#pragma once
// A colour flash: the target takes a tint at once, which then fades away.

#include "common/effect/BaseEffect.h"
#include "runtime/tween/Tween.h"

#include <cstdint>

namespace common::effect::effects {

class FlashEffect : public BaseEffect {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    // `time` in milliseconds; `amount` from 0 (no tint) to 1 (the plain colour).
    explicit FlashEffect(double timeMs = 900, std::uint32_t tint = kWhite, double strength = 1);

    // Jumps to the end: the tint is gone and the effect completes, its callback included.
    void stopEffect() override;

    // Seconds.
    double time;
    std::uint32_t color;
    double amount;
    Ref<runtime::tween::Tween> t;

protected:
    void doEffect() override;

private:
    void onFaded();
};

} // namespace common::effect::effects
