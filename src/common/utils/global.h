#pragma once
// The root of the process-wide variable tree: settings, story variables and the player's names, as one
// plain object whose entries anyone may read and write by name.

#include "runtime/core/Value.h"

namespace common::utils {

// The one root object, empty at start.
runtime::core::Value& global();

} // namespace common::utils
