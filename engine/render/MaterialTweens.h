#pragma once
#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"

#include <memory>
#include <string_view>

namespace engine {

// Material shortcuts. Each holds the material weakly: once nothing else keeps it, the tween runs on
// without touching anything. Bind the tween to the renderer (SetLink) to kill it with its object.
Tweener TweenColor(const std::shared_ptr<Material>& m, const Color& endValue, float duration);
Tweener TweenColor(const std::shared_ptr<Material>& m, const Color& endValue, std::string_view property,
                   float duration);
// Only the alpha of the main colour moves.
Tweener TweenFade(const std::shared_ptr<Material>& m, float endAlpha, float duration);
Tweener TweenFloat(const std::shared_ptr<Material>& m, float endValue, std::string_view property,
                   float duration);
Tweener TweenOffset(const std::shared_ptr<Material>& m, const Vector2& endValue, float duration);

} // namespace engine
