#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class MeshRenderer;

// A highlight line around an object's meshes (its own and its children's, as they were when it was switched
// on; Refresh after adding parts), `outlineWidth` pixels wide on screen in `outlineColor`. Drawn as a shell
// pushed out along the surface, behind the object: only the parts of the outline that are not hidden by other
// geometry show, whichever mode is set (the modes that show outlines through walls draw as OutlineVisible).
class Outline : public SwitchableComponent {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    Outline();
    ~Outline() override;

    Mode outlineMode = Mode::OutlineAll;
    Color outlineColor = Color::white();
    float outlineWidth = 2.f;

    void Refresh();
    const std::vector<Ref<MeshRenderer>>& renderers() const { return renderers_; }

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    std::vector<Ref<MeshRenderer>> renderers_;
};

} // namespace engine
