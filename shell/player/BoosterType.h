#pragma once
#include "shell/datas/EnumNames.h"

#include "framework/core/GameEvent.h"

#include <array>
#include <cstdint>

namespace shell::Fennick_reskin {

// The shared player's temporary powers. Wings, Umbrella and Box mean something only to the modes that
// sell them.
enum class BoosterType : std::uint8_t {
    none = 0,
    jetpack = 1,
    shield = 2,
    doubleUp = 3,
    speedUp = 4,
    Spring = 5,
    Wings = 6,
    WildGrowth = 7,
    Umbrella = 8,
    Box = 9
};
inline constexpr int kBoosterTypeCount = 10;

// A booster switched on (use true) or off. Boosters start and stop only through this event.
class BoosterEvent : public framework::GameEvent {
public:
    BoosterEvent(BoosterType boosterType, bool use) : boosterType(boosterType), use(use) {}
    BoosterType boosterType;
    bool use;
};

} // namespace shell::Fennick_reskin

namespace shell {

template <> struct EnumText<Fennick_reskin::BoosterType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, Fennick_reskin::kBoosterTypeCount> names{
            "none",   "jetpack", "shield",     "doubleUp", "speedUp",
            "Spring", "Wings",   "WildGrowth", "Umbrella", "Box"};
        return names;
    }
};

} // namespace shell
