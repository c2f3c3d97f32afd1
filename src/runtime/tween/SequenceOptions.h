#pragma once
// The settings of a sequence, set in a chain: SequenceOptions().delay(1).onComplete({this, &Logo::done})

#include "runtime/tween/AnimationOptions.h"

namespace runtime::tween {

class SequenceOptions : public AnimationOptions<SequenceOptions> {};

} // namespace runtime::tween
