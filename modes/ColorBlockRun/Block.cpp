/*
 * Keeps a block's colour, type and value, and puts a dropped block away by deactivating it after a
 * delay, not destroying it.
 */
#include "modes/ColorBlockRun/Block.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ColorBlockRun {

// Compares squared distance, so colours match when less than 0.00001 apart; one step of 1/255 in a
// channel already differs.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void Block::SetColor(engine::Color color) {
    if (meshRenderer) meshRenderer->material()->SetColor(color);
}

void Block::SetInfo(shell::BlockType _blockType, int _value) {
    blockType = _blockType;
    value = _value;
}

void Block::Drop() {
    StartCoroutine(IeDrop());
}

engine::Vector3 Block::GetCenter() const {
    return center ? center->position() : transform()->position();
}

engine::Vector3 Block::GetEnd() const {
    return end ? end->position() : transform()->position();
}

engine::IEnumerator Block::IeDrop() {
    co_await engine::WaitForSeconds(kPutAwaySeconds);
    gameObject()->SetActive(false);
}

} // namespace ColorBlockRun
