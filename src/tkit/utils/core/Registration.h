#pragma once
// The one registration function of the framework: every class it makes by qualified name, with the
// package root under which its names are stored ("net.tesmo.tkit.…").

namespace tkit::utils::core {

void registerFrameworkClasses();

} // namespace tkit::utils::core
