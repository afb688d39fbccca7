#pragma once
#include "modes/HideAndSeek/HASTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

namespace HideAndSeek {

// A hammer model with a hit box: the box is on from the start, and SetActive switches it.
class Hammer : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> boxCollider;

    engine::BoxCollider* BoxCollider() const { return boxCollider.get(); }
    void Start() override { SetActive(true); }
    void SetActive(bool isActive) {
        if (boxCollider) boxCollider->SetEnabled(isActive);
    }
};

// On every hammer hit box: whose hammer it is.
class HammerType : public engine::Behaviour {
public:
    CharType charType = CharType::player;
};

// Read by nothing; kept on the authored hammers.
class HammerItemType : public engine::Behaviour {
public:
    CharactorType charactorType = CharactorType::None;
};

} // namespace HideAndSeek
