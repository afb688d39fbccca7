#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the sizes a layout group sees for this object (-1 leaves a size to the other components), or
// takes the object out of its parent's layout altogether.
class LayoutElement : public UIBehaviour {
public:
    LayoutElement() : UIBehaviour(UIKind::LayoutElement) {}

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    float minWidth() const { return v_[0]; }
    float minHeight() const { return v_[1]; }
    float preferredWidth() const { return v_[2]; }
    float preferredHeight() const { return v_[3]; }
    float flexibleWidth() const { return v_[4]; }
    float flexibleHeight() const { return v_[5]; }
    void SetMinWidth(float v) { Set(0, v); }
    void SetMinHeight(float v) { Set(1, v); }
    void SetPreferredWidth(float v) { Set(2, v); }
    void SetPreferredHeight(float v) { Set(3, v); }
    void SetFlexibleWidth(float v) { Set(4, v); }
    void SetFlexibleHeight(float v) { Set(5, v); }
    int layoutPriority = 1;

private:
    void Set(int i, float v);
    bool ignoreLayout_ = false;
    float v_[6] = {-1, -1, -1, -1, -1, -1};
};

} // namespace engine
