#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace shell {

// Held to rise on the jetpack: pointer down starts the shared player's rise, pointer up ends it.
class BtnJetpackUp : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

// Held to sink on the jetpack.
class BtnJetpackDown : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace shell
