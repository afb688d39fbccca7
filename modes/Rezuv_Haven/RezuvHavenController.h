#pragma once
#include "shell/manager/GameBase.h"
#include "shell/profiles/Interior.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Rezuv_Haven {

class ItemBag;
class ItemShopController;
class MapSetUp;

// The haven's mode controller, the singleton of scene 18: it restores the furniture saved on earlier
// visits, prepares the shared player, opens an ad break every `time` seconds and keeps the pieces placed
// on this visit saved. It lives and dies with the scene.
class RezuvHavenController : public shell::GameBase<RezuvHavenController> {
public:
    static constexpr int kAdBreakReward = 50;   // gold
    static constexpr float kRestTimeout = 3.f;  // seconds after a build when a piece counts as at rest
    static constexpr int kHideAndSeekLayer = 6; // the shared animator's layer put out when leaving
    static constexpr int kSceneIndex = 18;

    RezuvHavenController();

    engine::Ref<ItemShopController> itemShopController;
    engine::Ref<MapSetUp> mapSetUp;                              // set by MapSetUp itself
    std::vector<engine::Ref<ItemBag>> itemProfiles;              // restored on this visit
    std::optional<std::vector<engine::Ref<ItemBag>>> itemInGame; // placed on this visit, each once
    float time = 30.f;                                           // seconds between two ad breaks
    float realTime = 0.f;                                        // seconds since the last one

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Leaves the furniture behind: restored and placed pieces back to the pool, placed ones saved where
    // they are. Once per visit.
    void ExitMode();
    // Records a piece placed on this visit and writes its record at once (a kill keeps it).
    void AddItemInGame(ItemBag* itembag);
    // The base step only; nothing in the mode calls it.
    void LoadGame() override;

    // The kinds restored and placed on this visit, in order (the state dump's view).
    std::vector<std::string> RestoredKinds() const;
    std::vector<std::string> PlacedKinds() const;

private:
    struct Placement {
        engine::Ref<ItemBag> piece;
        int key = 0;
        float builtAt = 0; // game time
        bool rested = false;
    };

    void RestoreFurniture();
    void SetConfigPlayer();
    void AdBreak();
    void SaveRested();
    void Rewrite(const Placement& p) const;

    std::vector<Placement> placements_;
    bool exited_ = false;
    // Where the player stood when the haven opened: the town is far from the hub's floor, and the way
    // out puts the player back on it.
    std::optional<engine::Vector3> entryPosition_;
};

} // namespace Rezuv_Haven
