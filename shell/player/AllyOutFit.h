#pragma once
#include "shell/player/PlayerOutFit.h"

#include "engine/core/Behaviour.h"
#include "engine/render/TrailRenderer.h"

#include <vector>

namespace shell::Fennick_reskin {

// Dresses an ally bot in random items whenever it is enabled.
class AllyOutFit : public engine::Behaviour {
public:
    engine::Ref<PlayerOutFit> playerOutFit;
    std::vector<engine::Ref<engine::TrailRenderer>> listTrail;

    void OnEnable() override;
    // A random item id of the slot from the catalogue; 0 for a slot without items.
    static int RandomOutFit(AccessoryType type);
    void GetAllTrail();
};

// The outfit shop's preview model.
class PlayerPreview : public engine::Behaviour {
public:
    engine::Ref<PlayerOutFit> playerOutFit;

    void SetInfo();
    void ResetOutFit();
    void Close();
};

} // namespace shell::Fennick_reskin
