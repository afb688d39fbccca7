/*
 * Colours, drops and restores a block made of two halves. The colouring methods split the work by
 * IsDrop, each returning at once for the other kind, so IsDrop must be right before either is
 * called. They also leave the flags that tell the controller which halves may fall.
 */
#include "modes/ColorBlockRun/Doubleblock.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ColorBlockRun {
namespace {

void Paint(engine::MeshRenderer* half, const engine::Color& c) {
    if (half) half->material()->SetColor(c);
}

bool HalfActive(engine::MeshRenderer* half) {
    return half && half->gameObject()->activeInHierarchy();
}

} // namespace

engine::Transform* Doubleblock::Half(engine::MeshRenderer* mesh) const {
    if (!mesh) return nullptr;
    engine::Transform* parent = mesh->transform()->parent();
    // Stops short of the block itself: a renderer directly under the block is its own half, or
    // moving one half would move both.
    return parent && parent != transform() ? parent : mesh->transform();
}

namespace {} // namespace

void Doubleblock::SetColor(engine::Color targetColor) {
    if (IsDrop) return;
    const bool leftSafe = engine::Random::value() > 0.5f;
    engine::Color other = targetColor;
    if (const auto gm = shell::GameManager::Instance(); gm && !gm->GameConfig.colors.empty()) {
        const std::vector<engine::Color>& colors = gm->GameConfig.colors;
        // Draws until the colour differs from the target, so the config must hold at least one
        // other colour.
        do {
            other =
                colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
        } while (SameColor(other, targetColor));
    }
    (leftSafe ? leftColor : rightColor) = targetColor;
    (leftSafe ? rightColor : leftColor) = other;
    Paint(leftBlockMesh.get(), leftColor);
    Paint(rightBlockMesh.get(), rightColor);
    // The half without the target colour is the one that falls.
    canDropLeftPart = !leftSafe;
    canDropRightPart = leftSafe;
}

void Doubleblock::SetDoubleBlockColors(engine::Color leftBlockColor, engine::Color rightBlockColor) {
    if (!IsDrop) return;
    leftColor = leftBlockColor;
    rightColor = rightBlockColor;
    Paint(leftBlockMesh.get(), leftColor);
    Paint(rightBlockMesh.get(), rightColor);
    canDropLeftPart = canDropRightPart = true;
}

void Doubleblock::SetInfo(shell::BlockType _blockType, int _value) {
    Block::SetInfo(_blockType, _value);
    isDoubleBlock = true;
}

void Doubleblock::Drop() {
    // Tested in the hierarchy, since the object switched off may be the renderer's parent.
    if (!HalfActive(leftBlockMesh.get()) && !HalfActive(rightBlockMesh.get())) gameObject()->SetActive(false);
}

void Doubleblock::ResetBlockPositions() {
    for (engine::MeshRenderer* mesh : {leftBlockMesh.get(), rightBlockMesh.get()}) {
        engine::Transform* half = Half(mesh);
        if (!half) continue;
        half->SetLocalPosition({0, 0, 0});
        half->gameObject()->SetActive(true);
    }
    // Provisional for a safe block: SetColor must follow to protect its target half.
    canDropLeftPart = canDropRightPart = true;
}

} // namespace ColorBlockRun
