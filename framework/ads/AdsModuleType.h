#pragma once
#include <cstdint>

namespace framework {

// Which ad-network module the facade builds. Only Mediation has one.
enum class AdsModuleType : std::uint8_t { Mediation = 0, AltMediation = 1 };

} // namespace framework
