#pragma once
#include "modes/chase/props/MorphableProp.h"

namespace chase {

// A piece of furniture on a chase map that one character at a time (the player or a bot) can hide in.
// A hidden character stands at `morphPosition`, is no potential target of the monsters, and comes out at
// `exitPoint`. Listed in the map controller's hideObjects.
class HideObject : public MorphableProp {
public:
    // --- authored
    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::GameObject> HideImg; // shown while free and the player is in reach

    // Where a bot leaving goes: the exit point, or beside the prop without one.
    engine::Vector3 GetExitPosition() const;

protected:
    std::string Label() const override { return "HideObject " + gameObject()->name; }
    void Morph() override;
    void ExitMorph() override;
};

} // namespace chase
