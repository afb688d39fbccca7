#pragma once
#include "modes/chase/props/MorphableProp.h"

#include "engine/core/Math.h"

namespace chase {

// The box the chase player carries (a child of the player, inactive until used). Using a box booster drops
// it on the player's spot with the player inside; leaving puts the player back where it got in.
class CartonBox : public MorphableProp {
public:
    engine::Vector3 _lastPosition{0, 0, 0}; // the player's pose when it got in
    engine::Quaternion _lastRotation{1, 0, 0, 0};

protected:
    std::string Label() const override { return "CartonBox"; }
    void Morph() override;
    void ExitMorph() override;
};

} // namespace chase
