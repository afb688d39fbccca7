#pragma once
#include "shell/ui/EndGameBase.h"

namespace lava_mode::LavaMode {

// End panels of the mode's own that nothing opens: the shared win and lose panels serve.
class LMLosePanel : public shell::EndGameBase {};
class LMVictoryPanel : public shell::EndGameBase {};

} // namespace lava_mode::LavaMode
