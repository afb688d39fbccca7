#pragma once
#include "shell/manager/GameType.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace shell {

// What a running mode tells the state dump about itself (its `game.mode` entry). A mode registers one
// reporter from a static initialiser:
//
//     static const bool reported = shell::ModeReport::Register(GameType::LavaMode, ReportLava);
class ModeReport {
public:
    using Reporter = std::function<nlohmann::ordered_json()>;

    // False (with an error line) for None, an empty reporter or a mode that has one already.
    static bool Register(GameType mode, Reporter reporter);
    // The mode's report, or null when it has no reporter.
    static nlohmann::ordered_json Report(GameType mode);
};

} // namespace shell
