#pragma once
#include "shell/game_event/AddGoldEvent.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace shell {

// A gold counter: shows the profile's gold when it starts and again on every gold change (the change's
// amount is not shown). It stays subscribed for its whole life.
class BarPanel : public framework::BaseUI {
public:
    engine::Ref<engine::Text> txGold;
    engine::Ref<engine::Transform> icon; // authored; no code moves it

    void Start() override;

private:
    void OnAddGold(AddGoldEvent& e);
    void ShowGold();
};

// The craft haven's gold counter, shown there instead of the first. UIManager holds it as a BarPanel,
// so nothing calls its two operations.
class BarPanelCrarfHaven : public BarPanel {
public:
    void SetInfo() { Show(); }
    void Close() { Hide(); }
};

} // namespace shell
