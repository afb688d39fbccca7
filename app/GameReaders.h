#pragma once
#include "engine/testing/GameProbe.h"

namespace app {

// The game's side of scripts and dumps: where the game keeps its mode, gold and cups, the ads facade's
// calls, its panels, its sounds, its stick and its secrets.
engine::testing::GameProbe MakeGameProbe();
// The dump's "game" entry: the shared player ("player", null while there is none) and the running mode.
nlohmann::ordered_json GameState();

} // namespace app
