#pragma once

namespace engine {

class GameObject;
class RectTransform;

// The sizes an object asks of a layout, from its layout components (images, texts, layout groups and a
// layout element, which wins where it sets a size). Axis 0 is the width, 1 the height.
struct LayoutSizes {
    float min[2] = {0, 0};
    float preferred[2] = {0, 0};
    float flexible[2] = {0, 0};
    bool ignore = false;
};

class LayoutUtility {
public:
    static LayoutSizes GetSizes(const GameObject* go);
    // One axis only (a text's height depends on its width, so the two are asked apart).
    static void GetSizes(const GameObject* go, int axis, LayoutSizes& out);
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static bool IgnoresLayout(const GameObject* go);
};

} // namespace engine
