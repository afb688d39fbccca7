#pragma once
#include "framework/ui/Anim.h"

#include <optional>
#include <string>
#include <string_view>

namespace framework {

// Named animation sets that elements may load at creation instead of their authored ones, stored under
// "DUI/Animations/In/<category>/<name>" (or ".../Out/...").
class UIAnimationPresets {
public:
    static void Register(std::string path, const Anim& anim);
    static std::optional<Anim> Find(std::string_view path);
    static std::string PathOf(AnimationType type, std::string_view category, std::string_view name);
};

} // namespace framework
