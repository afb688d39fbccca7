/*
 * Hides the outline when the object starts and hands it to callers.
 */
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"

#include "engine/core/GameObject.h"

namespace Rezuv_Haven {

engine::GameObject* ObjectCanUse::OutLine() const {
    return outLine.get();
}

void ObjectCanUse::Start() {
    if (outLine) outLine->SetActive(false);
}

} // namespace Rezuv_Haven
