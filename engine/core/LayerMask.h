#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layers are 0..31; a mask has bit n set for layer n. The name table starts with the built-in names
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5); the game names the rest at start.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    // Names layer `layer` (0..31); an out-of-range layer is refused with an error line.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only (tests).
    static void ResetLayerNames();
};

} // namespace engine
