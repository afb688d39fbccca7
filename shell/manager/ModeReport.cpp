#include "shell/manager/ModeReport.h"

#include <map>

namespace shell {
namespace {

std::map<GameType, ModeReport::Reporter>& Reporters() {
    static std::map<GameType, ModeReport::Reporter> reporters;
    return reporters;
}

} // namespace

bool ModeReport::Register(GameType type, Reporter reporter) {
    if (reporter) Reporters()[type] = std::move(reporter);
    return true;
}

nlohmann::ordered_json ModeReport::Report(GameType type) {
    const auto it = Reporters().find(type);
    return it == Reporters().end() ? nlohmann::ordered_json(nullptr) : it->second();
}

} // namespace shell
