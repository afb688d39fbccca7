#pragma once
#include "shell/manager/GameType.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace shell {

// What a running mode tells the state dump about itself (the dump's game.mode). A mode registers its
// reporter from a static initialiser; a mode without one reports null.
class ModeReport {
public:
    using Reporter = std::function<nlohmann::ordered_json()>;
    // Returns true so that it can initialise a static.
    static bool Register(GameType type, Reporter reporter);
    static nlohmann::ordered_json Report(GameType type);
};

} // namespace shell
