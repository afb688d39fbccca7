/*
 * Turns worn items into what a Player character shows. The saved items, read slot by slot on
 * enabling, and single change or preview events take the same two steps: the slot's UnitView
 * applies the item, then SetAnimator picks the body and raises the two signals. PlayerWeapons
 * hangs on onSkeleton to swap its models along with the body. Allies are dressed from outside
 * through SetAllyOutFit, which leaves the body alone.
 */
#include "shell/player/PlayerOutFit.h"

#include "shell/manager/GameManager.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shell::Fennick_reskin {

void PlayerOutFit::Listen() {
    if (charactorType != CharactorType::Player) return;
    framework::EventManager::Instance().AddListener(this, &PlayerOutFit::OnOutFitChange);
    if (IsPreview) framework::EventManager::Instance().AddListener(this, &PlayerOutFit::OnOutFitPreView);
}

void PlayerOutFit::Start() {
    Listen();
}

void PlayerOutFit::OnEnable() {
    Listen();
    if (charactorType == CharactorType::Player) ResetOutFit();
}

void PlayerOutFit::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &PlayerOutFit::OnOutFitChange);
    framework::EventManager::Instance().RemoveListener(this, &PlayerOutFit::OnOutFitPreView);
}

void PlayerOutFit::ResetOutFit() {
    if (charactorType != CharactorType::Player) return;
    const auto manager = GameManager::Instance();
    if (!manager || !manager->PlayerProfile) {
        engine::Debug::LogError("PlayerOutFit.ResetOutFit: no save to dress from");
        return;
    }
    ShopProfile& shop = manager->PlayerProfile->ShopProfile;
    for (int t = 0; t < kAccessoryTypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        const AccessoryUnit* unit = shop.GetProfileUsing(type);
        if (!unit) {
            engine::Debug::LogWarning("PlayerOutFit: nothing worn in {0}; the slot is skipped",
                                      EnumName(type));
            continue;
        }
        // A slot without a view still reaches SetAnimator, so the body is chosen even when there
        // is no skin to set; Dress, by contrast, stops there.
        if (const auto view = _unitViews.find(unit->Type); view != _unitViews.end())
            view->second.SetSkin(unit->Type, unit->ID);
        SetAnimator(unit->Type, unit->ID);
        // A premium outfit replaces the whole body: the other slots stay as they are.
        if (unit->Type == AccessoryType::Premium && unit->ID != 0) return;
    }
}

void PlayerOutFit::Dress(AccessoryType type, int id) {
    if (charactorType != CharactorType::Player) return;
    const auto view = _unitViews.find(type);
    if (view == _unitViews.end()) return;
    view->second.SetSkin(type, id);
    SetAnimator(type, id);
}

void PlayerOutFit::OnOutFitChange(OutFitChangeEvent& e) {
    Dress(e.type, e.id);
}

void PlayerOutFit::OnOutFitPreView(OutFitPreviewEvent& e) {
    if (IsPreview) Dress(e.type, e.id);
}

void PlayerOutFit::ShowBody(std::size_t index) {
    for (std::size_t i = 0; i < anim.size(); ++i)
        if (anim[i]) anim[i]->gameObject()->SetActive(i == index);
}

// Any slot but Premium puts body 0 back on, which is why ResetOutFit must stop at a worn premium
// outfit: a later slot would undo it.
void PlayerOutFit::SetAnimator(AccessoryType type, int id) {
    if (anim.empty()) return;
    if (type != AccessoryType::Premium) {
        animatorCur = anim[0];
        onSkeleton.Invoke();
        onChangeAnimator.Invoke(anim[0].get());
        ShowBody(0);
        return;
    }
    // A negative id is mapped to anim.size() so that the one range check below catches it: with 4
    // bodies, id -1 becomes 4, fails, and body 0 is worn.
    std::size_t index = id >= 0 ? static_cast<std::size_t>(id) : anim.size();
    if (index >= anim.size() || !anim[index]) {
        engine::Debug::LogWarning("PlayerOutFit: premium outfit {0} has no body; body 0 is worn", id);
        index = 0;
    }
    // Set before the signals, so listeners already find the new animator in animatorCur.
    animatorCur = anim[index];
    onChangeAnimator.Invoke(anim[index].get());
    onSkeleton.Invoke();
    ShowBody(index);
}

void PlayerOutFit::SetAllyOutFit(AccessoryType type, int id) {
    if (const auto view = _unitViews.find(type); view != _unitViews.end()) view->second.SetAllySkin(type, id);
}

} // namespace shell::Fennick_reskin
