#pragma once
#include "engine/core/Behaviour.h"

// Holders and constant tables of the course that nothing reads; kept for scenes that carry them.
namespace prison {

// Their first-frame and per-frame steps are empty, so they override neither: the frame passes skip them.
class BotData : public engine::Behaviour {};
class PlayerData : public engine::Behaviour {};
class RemoteConfigParameter : public engine::Behaviour {};

// A remote-configuration key name.
struct RemoteConfigParamater {
    static constexpr const char* inter_interval = "inter_interval";
};

// The course's constant strings: scene names, tags, animator parameters, sounds and save keys.
class Constants : public engine::Behaviour {
public:
    static constexpr const char* GamePlay = "gameplay";
    static constexpr const char* MainMenu = "mainmenu";
    static constexpr const char* Tag_Ground = "Ground";
    static constexpr const char* Tag_Ladder = "Ladder";
    static constexpr const char* Tag_Trap = "Trap";
    static constexpr const char* Tag_Player = "Player";
    static constexpr const char* Tag_TrapTele = "TrapTele";
    static constexpr const char* Tag_TrapNoSkip = "TrapCanNotSkip";
    static constexpr const char* Ground_Die = "GroundDie";
    static constexpr const char* Anim_BotAttack = "isAttack";
    static constexpr const char* Anim_BotRun = "isRun";
    static constexpr const char* Anim_BotMove = "isMove";
    static constexpr const char* Attack = "attack";
    static constexpr const char* State = "state";
    static constexpr const char* Move = "move";
    static constexpr const char* Idle = "idle";
    static constexpr const char* Die = "die";
    static constexpr const char* Sfx_Jump = "Jump";
    static constexpr const char* Sfx_CheckPoint = "CheckPoint";
    static constexpr const char* Save_type = "type";
    static constexpr const char* Save_material = "material";
    static constexpr const char* Save_current_texture = "current_texture";
};

} // namespace prison
