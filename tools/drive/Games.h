#pragma once
// The games the drive tool can play, by program name.

#include "runtime/host/Game.h"

#include <string_view>
#include <vector>

namespace drive {

const std::vector<runtime::host::Game>& games();
const runtime::host::Game* findGame(std::string_view name);

} // namespace drive
