/*
 * Rewrites the render state of a mode as one set: tag, blend factors, depth writes, keywords and
 * queue. Both methods write the same entries, so switching either way leaves none of them at the
 * other mode's value.
 */
#include "framework/lib/MaterialExtensions.h"

namespace framework {

void MaterialExtensions::ToOpaqueMode(engine::Material& material) {
    material.SetOverrideTag("RenderType", "");
    material.SetInt("_SrcBlend", static_cast<int>(engine::BlendFactor::One));
    material.SetInt("_DstBlend", static_cast<int>(engine::BlendFactor::Zero));
    material.SetInt("_ZWrite", 1);
    material.DisableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.SetRenderQueue(-1);
}

void MaterialExtensions::ToFadeMode(engine::Material& material) {
    material.SetOverrideTag("RenderType", "Transparent");
    // The result is source x alpha + background x (1 - alpha): at alpha 0.25 the background keeps
    // three quarters.
    material.SetInt("_SrcBlend", static_cast<int>(engine::BlendFactor::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(engine::BlendFactor::OneMinusSrcAlpha));
    // With depth writes off, a faded surface does not hide what is drawn behind it later.
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.SetRenderQueue(engine::RenderQueue::Transparent);
}

} // namespace framework
