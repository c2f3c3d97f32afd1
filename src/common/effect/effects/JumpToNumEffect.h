#pragma once
// A number that counts up or down in a text field, from the number it shows to a given one, written with
// a fixed count of decimals at every step.

#include "common/effect/BaseEffect.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/Tweenable.h"

#include <string>

namespace common::effect::effects {

class JumpToNumEffect : public BaseEffect, public runtime::tween::Tweenable {
public:
    static constexpr const char* kNotTextField = "JumpToNumEffect的目标必须是文本框";

    // `time` in milliseconds; `fix` is the count of decimals shown.
    JumpToNumEffect(double timeMs, double to, int decimals = 0);

    // Stops counting; the field keeps the last text shown and the callback is not called.
    void stopEffect() override;

    // The moving value is tweened by name.
    std::optional<runtime::tween::Accessor> tweenProperty(std::string_view name) const override;

    double time;
    double end;
    int fix;
    // The value shown now.
    double start = 0;
    Ref<runtime::text::TextField> text;
    Ref<runtime::tween::Tween> t;

protected:
    // Throws std::invalid_argument when the target is not a text field.
    void doEffect() override;

private:
    void show();
    void onCounted();
};

} // namespace common::effect::effects
