#pragma once
#include "modes/ColorBlockRun/Block.h"

namespace ColorBlockRun {

// A track block of two halves (child objects with renderers of their own) that fall separately: a safe
// one keeps the half in the target colour, a falling one loses both.
class Doubleblock : public Block {
public:
    // --- authored
    engine::Ref<engine::MeshRenderer> leftBlockMesh, rightBlockMesh;

    bool isDoubleBlock = true;
    engine::Color leftColor, rightColor;
    bool canDropLeftPart = false, canDropRightPart = false;

    // A safe block: one random half in the target colour, the other in another colour, which falls.
    void SetColor(engine::Color targetColor) override;
    // A falling block: both halves coloured as given, both fall.
    void SetDoubleBlockColors(engine::Color leftBlockColor, engine::Color rightBlockColor);
    void SetInfo(shell::BlockType _blockType, int _value) override;
    // Puts the whole block away once neither half is active.
    void Drop() override;
    void ResetBlockPositions();

    // The object of a half that moves and goes away: the renderer's parent below the block (the renderer
    // sits off-centre in it), else the renderer's own.
    engine::Transform* Half(engine::MeshRenderer* mesh) const;
};

} // namespace ColorBlockRun
