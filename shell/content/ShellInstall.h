#pragma once

namespace engine {
class World;
}

namespace shell {

// Registers the shell with the engine's start-up steps (once): every fresh World then gets the layer
// names, the scene table and the shell's templates. Returns true so that it can initialise a static.
bool Install();
// The same set-up for a World made without the start-up steps (tests).
void SetUpWorld(engine::World& world);

} // namespace shell

// Including this header links the shell into the program and installs it before main runs.
inline const bool shellInstalled = shell::Install();
