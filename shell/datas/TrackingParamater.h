/*
 * Collects the keys that go with analytics events, as compile-time strings.
 */
#pragma once

namespace shell {

// The analytics parameter names.
struct TrackingParamater {
    static constexpr const char* WIN = "win";
    static constexpr const char* LOSE = "lose";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* GAME_TYPE = "game";
    static constexpr const char* BOOSTER_TYPE = "booster_type";
    static constexpr const char* TYPE = "type";
    static constexpr const char* ID = "id";
    static constexpr const char* check_point = "check_point";
    static constexpr const char* die = "die";
    // Carries the same text as BOOSTER_TYPE, so both constants name one parameter and have to
    // change together.
    static constexpr const char* booster_type = "booster_type";
};

} // namespace shell
