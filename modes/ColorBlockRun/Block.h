#pragma once
#include "shell/manager/BlockType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace ColorBlockRun {

// A floor block of the colour-run grids, made from the pool's block templates. A controller lists it for
// the whole game; a fallen block stays listed, inactive, until the next round puts it back.
class Block : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::Transform> center; // on the top: where runners stand and aim
    engine::Ref<engine::Transform> end;    // the far end along the track
    engine::Ref<engine::MeshRenderer> meshRenderer;

    shell::BlockType blockType = shell::BlockType::Circle;
    int value = 0; // the cell value it was built from
    bool IsDrop = false;
    engine::Vector3 cachePosition{0, 0, 0}; // where it was built

    virtual void SetColor(engine::Color color);
    virtual void SetInfo(shell::BlockType _blockType, int _value);
    virtual void Drop();

    engine::Vector3 GetCenter() const;
    engine::Vector3 GetEnd() const;

    static constexpr float kPutAwaySeconds = 0.5f;

protected:
    virtual engine::IEnumerator IeDrop();
};

// Two colours equal within rounding.
bool SameColor(const engine::Color& a, const engine::Color& b);

} // namespace ColorBlockRun
