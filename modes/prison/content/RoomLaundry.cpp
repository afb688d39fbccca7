// Room 5, the laundry: two boxes on the way, the west one holding the pickaxe, the east one a trap; the
// doorway on puts any weapon away.
#include "modes/prison/content/PrisonBlocks.h"
#include "modes/prison/content/PrisonRooms.h"
#include "modes/prison/props/PickUps.h"

#include "engine/core/GameObject.h"

namespace prison {
namespace {

using engine::Vector3;
using namespace build;
using namespace Fennick_reskin;

const float kZ = layout::RoomStart(5);
constexpr float kBoxesIn = 6;  // m into the room
constexpr float kBoxX = 1.2f;  // m either side of the way's middle
constexpr float kReach = 1.6f; // m across a box's trigger: the middle of the way touches neither
const engine::Color kLaundry = engine::Color::FromHex(0x4FC3F7FF);
const engine::Color kBlast = engine::Color::FromHex(0xFF6D00FF);

Vector3 At(float x, float y, float in) {
    return {x, y, kZ + in};
}

void LaundryBox(engine::Transform* room, const char* name, float x, bool pickAxe) {
    const Vector3 at = At(x, 0.45f, kBoxesIn);
    engine::GameObject* go = Trigger(name, room, at, {kReach, 2, kReach + 0.6f});
    Solid("Body", go->transform(), at, {0.9f, 0.9f, 0.9f}, kLaundry);
    auto* box = go->AddComponent<BoxPickAxe>();
    box->isPickAxe = pickAxe;
    for (const float side : {-0.225f, 0.225f})
        box->lids.emplace_back(
            Look("Lid", go->transform(), at + Vector3(side, 0.5f, 0), {0.45f, 0.08f, 0.9f}, kWood));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* fx =
            Look("EffectExplosion", go->transform(), at + Vector3(0, 0.8f + 0.4f * static_cast<float>(i), 0),
                 {0.7f, 0.3f, 0.7f}, kBlast);
        fx->SetActive(false);
        box->EffectExplosion.emplace_back(fx);
    }
    box->ItemInBox =
        pickAxe ? Look("Pickaxe", go->transform(), at + Vector3(0, 0.3f, 0), {0.1f, 0.6f, 0.1f}, kMetal)
                : Look("Bomb", go->transform(), at + Vector3(0, 0.3f, 0), {0.3f, 0.3f, 0.3f}, kWall);
}

void FurnishLaundry(engine::Transform* room, const PropTimings&) {
    LaundryBox(room, "BoxPickAxe", -kBoxX, true);
    LaundryBox(room, "BoxTrap", kBoxX, false);
    Trigger("TriggerSetNoneWeapon", room, At(0, 1.2f, layout::kRoomLength - 0.6f),
            {layout::kDoorWidth, 2.4f, 0.6f})
        ->AddComponent<TriggerSetNoneWeapon>();
}

const bool registered = rooms::Register(5, FurnishLaundry);

} // namespace
} // namespace prison
