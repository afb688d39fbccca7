#pragma once

namespace shell {

// Registers the shell's templates (the shared player and the camera rig) with the engine.
void RegisterShellTemplates();

} // namespace shell
