#pragma once
#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/game_event/OutFitPreviewEvent.h"
#include "shell/player/UnitView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <map>
#include <vector>

namespace shell::Fennick_reskin {

enum class CharactorType : std::uint8_t { None = 0, Player = 1, Enemy = 2, Ally = 3 };

// Dresses a character from the outfit save: each slot's worn item on the body, and for a premium outfit
// the whole body swapped for that outfit's own (its own animator), told through two notices. Only a
// Player character follows the save and its events; the shop's preview model also follows previews.
class PlayerOutFit : public engine::Behaviour {
public:
    bool IsPreview = false;
    CharactorType charactorType = CharactorType::Player;
    // One per body: 0 the normal body, n the premium outfit with id n.
    std::vector<engine::Ref<engine::Animator>> anim;
    std::map<AccessoryType, UnitView> _unitViews;
    engine::Signal<engine::Animator*> onChangeAnimator;
    engine::Signal<> onSkeleton; // the body may have changed
    engine::Ref<engine::Animator> animatorCur;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetOutFit();
    void OnOutFitChange(OutFitChangeEvent& e);
    void OnOutFitPreView(OutFitPreviewEvent& e);
    void SetAnimator(AccessoryType type, int id);
    void SetAllyOutFit(AccessoryType type, int id);

private:
    void Listen();
    void Dress(AccessoryType type, int id);
    void ShowBody(std::size_t index);
};

} // namespace shell::Fennick_reskin
