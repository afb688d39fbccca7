/*
 * Floor plates, the doors they open and the box that weighs a plate down. Box marks the player as
 * carrying, and ButtonDoor::Process takes that mark away again as it sets its own `status`.
 * Door_scifi watches the `status` of two sensors each frame and opens once both are set, while
 * ButtonDoorAuto slides its own two leaves and needs no box. Closed positions are remembered in
 * Start, which must run before the first Reset.
 */
#include "modes/prison/props/Plates.h"

#include "shell/manager/SoundName.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace prison::Fennick_reskin {
namespace {

using shell::SoundName;
using shell::Fennick_reskin::CarryItemType;

constexpr float kDoorSlideSeconds = 2;
constexpr float kScifiOpenX = 0.1f; // local x of each leaf when open (the second one negated)
const engine::Vector3 kPlateUp{0, 0.03f, 0};

} // namespace

// Without a carried box nothing happens, not even a sound.
void ButtonDoor::Process(shell::Fennick_reskin::Player* player) {
    if (player->CarryItemType != CarryItemType::Box) return;
    status = true;
    Shown(box, true);
    if (_collider) _collider->SetEnabled(false);
    // Pressed is local zero; Reset lifts the plate back to 0.03.
    if (bt) bt->SetLocalPosition(engine::Vec3::zero);
    if (_meshRenderer) _meshRenderer->material()->SetColor(color);
    // The box is used up, so one box serves one plate.
    player->CarryItemType = CarryItemType::None;
    PlaySfx(SoundName::SfxButtonDoor);
}

void ButtonDoor::Reset() {
    status = false;
    Shown(box, false);
    if (_meshRenderer) _meshRenderer->material()->SetColor(red);
    if (_collider) _collider->SetEnabled(true);
    if (bt) bt->SetLocalPosition(kPlateUp);
}

void ButtonDoorAuto::Start() {
    if (cua1) v_o_c1 = cua1->localPosition();
    if (cua2) v_o_c2 = cua2->localPosition();
}

void ButtonDoorAuto::Process(shell::Fennick_reskin::Player*) {
    status = true;
    if (cua1) engine::TweenLocalMove(cua1.get(), _v_c1, time);
    if (cua2) engine::TweenLocalMove(cua2.get(), _v_c2, time);
    Shown(state, true);
    PlaySfx(SoundName::SfxClickButton);
    PlaySfx(SoundName::SfxSlideGate);
}

void ButtonDoorAuto::Reset() {
    status = false;
    Shown(state, false);
    // Both leaves get the same treatment, an unset one is skipped, and the slide is stopped first
    // so that it can't move the leaf off its closed place.
    for (const auto& [leaf, closed] : {std::pair{cua1, v_o_c1}, std::pair{cua2, v_o_c2}})
        if (leaf) {
            engine::KillTweens(leaf.get());
            leaf->SetLocalPosition(closed);
        }
}

void Door_scifi::Start() {
    if (cua1) s1 = cua1->localPosition();
    if (cua2) s2 = cua2->localPosition();
}

void Door_scifi::Update() {
    // `status` is tested first so that slide and sound start once, not every frame; an unset
    // sensor keeps the door shut.
    if (status || !_sensor1 || !_sensor2 || !_sensor1->status || !_sensor2->status) return;
    status = true;
    // Only x changes: the first leaf goes to 0.1, the second to -0.1.
    if (cua1) engine::TweenLocalMoveX(cua1.get(), kScifiOpenX, kDoorSlideSeconds);
    if (cua2) engine::TweenLocalMoveX(cua2.get(), -kScifiOpenX, kDoorSlideSeconds);
    PlaySfx(SoundName::SfxSlideGate);
}

void Door_scifi::Reset() {
    for (const auto& [leaf, closed] : {std::pair{cua1, s1}, std::pair{cua2, s2}})
        if (leaf) {
            engine::KillTweens(leaf.get());
            leaf->SetLocalPosition(closed);
        }
    // If both sensors are still set, the next Update opens the door again, so they have to be
    // reset too.
    status = false;
}

void Box::OnTriggerEnter(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = PlayerOf(other, gameObject()->name);
    // One box at a time: a player already carrying leaves this one where it is.
    if (!player || player->CarryItemType == CarryItemType::Box) return;
    player->CarryItemType = CarryItemType::Box;
    gameObject()->SetActive(false);
}

void Box::Reset() {
    gameObject()->SetActive(true);
}

} // namespace prison::Fennick_reskin
