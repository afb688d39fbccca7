#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace shell::Fennick_reskin {
class BotDieEvent;
class ReplayEvent;
} // namespace shell::Fennick_reskin

namespace prison {

namespace Fennick_reskin {
class Bot_Cheif;
}

// The kitchen's exit: its leaf slides open when the chef dies.
class DoorActionBot : public engine::Behaviour {
public:
    static constexpr float kOpenSeconds = 3;

    engine::Ref<Fennick_reskin::Bot_Cheif> _botCheif;
    engine::Ref<engine::Transform> cua; // the moving leaf
    engine::Vector3 pos_end;            // authored: the leaf's open local position
    bool isDoorOpened = false;
    engine::Vector3 pos_cua; // the leaf's closed local position, taken at the first frame

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBotDie(shell::Fennick_reskin::BotDieEvent& e);
    // The kitchen's replay: shut at once, then open again once the chef has died.
    void Reset();
    // Slides the leaf open, leaving isDoorOpened as it is; nothing drives it.
    void OpenDoor();

private:
    engine::IEnumerator OpenOnceChefDies();
    void Slide();
};

// The chef boss's room: his death clears it and, 2 s later, hides him; a replay from its checkpoint sets
// the room up again.
class Kitchen : public engine::Behaviour {
public:
    static constexpr float kHideChefAfter = 2; // seconds of game time

    int ID = 0; // authored: the checkpoint whose replay resets the room
    std::vector<engine::Ref<engine::GameObject>> allObj;
    engine::Ref<Fennick_reskin::Bot_Cheif> botCheif;
    engine::Ref<DoorActionBot> doorActionBot;
    engine::Ref<engine::GameObject> bazooKa;
    bool isCleanupStarted = false;

    void OnEnable() override;
    void OnDisable() override;

    void OnBotDie(shell::Fennick_reskin::BotDieEvent& e);
    void OnReplay(shell::Fennick_reskin::ReplayEvent& e);

private:
    engine::IEnumerator HideChef();
};

} // namespace prison
