#pragma once
#include "shell/manager/GameType.h"
#include "shell/ui/HomeInfo.h"
#include "shell/ui/SeriableBaseUI.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <map>
#include <vector>

namespace engine {
class GameObject;
}

namespace shell {

class HomeItem;

// The hub's home screen over the shared player: a card per mode and the shop, settings and leaderboard
// buttons. Shown from the hub's first frame; a card hides it and the way home (SetInfo) brings it back.
class HomePanel : public SeriableBaseUI {
public:
    static constexpr float kCardsDelay = 0.03f; // game seconds between SetInfo and the first card's clock

    // --- authored
    std::map<GameType, HomeInfo> _homeInfos;
    engine::Ref<engine::GameObject> _groupObject;  // the hub's controls, hidden on iOS
    engine::Ref<engine::GameObject> _shopObject;   // the shop button, hidden on iOS
    std::vector<engine::Ref<HomeItem>> _homeItems; // in animation order

    // (Re)enters the hub: mode None, camera and weapons reset, home music, idle countdown, the screen and
    // its cards rising.
    void SetInfo();
    void OnShop();
    void OnSetting();
    void OnLeaderBoard();

    void Start() override;

private:
    engine::IEnumerator PlayCards();
    void PlayCardAnimations();
    const HomeInfo* InfoOf(const HomeItem& item) const;
};

} // namespace shell
