/*
 * Keeps one report callback per game mode in a map filled by registration calls and read on
 * demand, so a report is built afresh at each request.
 */
#include "shell/manager/ModeReport.h"

#include "engine/core/Log.h"

#include <map>

namespace shell {
namespace {

// A function-local static, so the map exists before the first registration, whichever source
// file's initialisers run first.
std::map<GameType, ModeReport::Reporter>& Reporters() {
    static std::map<GameType, ModeReport::Reporter> reporters;
    return reporters;
}

} // namespace

bool ModeReport::Register(GameType mode, Reporter reporter) {
    if (mode == GameType::None || !reporter || Reporters().count(mode)) {
        engine::Debug::LogError("ModeReport: no reporter registered for {0}", EnumName(mode));
        return false;
    }
    Reporters()[mode] = std::move(reporter);
    return true;
}

nlohmann::ordered_json ModeReport::Report(GameType mode) {
    const auto it = Reporters().find(mode);
    return it == Reporters().end() ? nlohmann::ordered_json(nullptr) : it->second();
}

} // namespace shell
