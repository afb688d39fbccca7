#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
namespace shell::Fennick_reskin {
class Damageable;
class MessageEvent;
} // namespace shell::Fennick_reskin

namespace prison::Fennick_reskin {

// The coloured notice line (UI/Canvas/NotificationPanel): each MessageEvent shows for 2 s of real time; a
// new one replaces the shown one and starts the 2 s again.
class NotificationPanel : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2;

    engine::Ref<engine::Text> txmsg;
    engine::Tween tweener; // the pending hide

    void OnEnable() override;
    void OnDisable() override;
    void OnMSG(shell::Fennick_reskin::MessageEvent& e);
};

// The two-bar boss health widget (UI/Canvas/UIHPBoss).
class UIHPBoss : public framework::BaseUI {
public:
    engine::Ref<engine::Image> slideLeft, slideRight;
    engine::Ref<shell::Fennick_reskin::Damageable> ableLeft, ableRight;

    void SetInfo(shell::Fennick_reskin::Damageable* left, shell::Fennick_reskin::Damageable* right);
    void Close() { Hide(); }
};

// The movement hint (UI/Canvas/EventTutorial): shown at its first frame, gone at the first press on it.
class EventTutorial : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> tutorialMove;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

} // namespace prison::Fennick_reskin
