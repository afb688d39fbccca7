/*
 * Collects the analytics event names as compile-time strings. The text is what gets reported, not
 * the constant's name, so a constant can be renamed while its text must stay.
 */
#pragma once

namespace shell {

// The game's analytics event names (outside parties read them: keep them as they are).
struct TrackingEvent {
    static constexpr const char* PLAY_LEVEL = "play_level";
    static constexpr const char* FINISH_LEVEL = "finish_level";
    static constexpr const char* RETRY_LEVEL = "retry_level";
    static constexpr const char* REVIVE = "revive";
    static constexpr const char* SKIP = "skip";
    static constexpr const char* GAME_SELECT = "game_select";
    static constexpr const char* LOSE_LEVEL = "lose_level";
    // The text differs from the constant's name and, like "Booster" below, starts with a capital.
    static constexpr const char* DOUBLE_GOLD = "Reward";
    static constexpr const char* BOOSTER = "Booster";
    static constexpr const char* SHOP_BUY = "shop_buy";
    static constexpr const char* WING_REWARD = "wing_reward";
    static constexpr const char* BUILD_ITEM = "build_item";
    static constexpr const char* check_point_complete = "check_point_complete";
    // Reported as plain "die", without the checkpoint.
    static constexpr const char* die_at_check_point = "die";
};

} // namespace shell
