#pragma once
#include "shell/datas/FlagDataCollection.h"
#include "shell/datas/GameConfig.h"
#include "shell/datas/MonsterType.h"
#include "shell/datas/NameAiCollectionData.h"
#include "shell/datas/RawMonsterDataData.h"
#include "shell/datas/ShopData.h"
#include "shell/datas/SpriteCollection.h"
#include "shell/manager/BlockMode.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/Pool.h"
#include "shell/profiles/PlayerProfile.h"

#include "framework/ads/AdsRevPaidEvent.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace shell {

// The persistent owner of the save root and of the data assets that more than one mode reads. It books
// gold and cups after their fly-in effects and forwards ad revenue to the two attribution services.
class GameManager : public framework::Singleton<GameManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"GameManager", true};
    static constexpr const char* kRankKey = "PlayerLeaderboardRank";

    // The one save root, made by Init.
    std::unique_ptr<shell::PlayerProfile> PlayerProfile;
    Fennick_reskin::Pool Pool;
    shell::GameConfig GameConfig;
    shell::ShopData ShopData;
    shell::SpriteCollection SpriteCollection;
    NameAiCollectionData rawNameAI;
    shell::FlagDataCollection FlagDataCollection;
    RawMonsterDataData rawMonsterData;
    std::shared_ptr<const ColorBlockLevelInfo> cachedRandomLevel; // the roulette's Color Run row
    std::shared_ptr<const ColorDropInfo> cacheColorDrop;          // the roulette's Color Drop row
    std::vector<MonsterType> selectedMonsters;                    // the next chase match's monsters

    // Reads the data assets from the asset folder. Init does it unless a scene builder did it first (to
    // author something of its own over them).
    void LoadAssets();

    void AddGold(int amount);
    // Plays the coin fly-in and books the gold when the coins have arrived, then calls onComplete.
    void AddGoldFx(int gold, std::function<void()> onComplete = {});
    void AddGoldFX_Haven(int gold);
    // Plays the cup fly-in and gives the cups to the leaderboard when it ends.
    void AddCupFx(int cup);
    void SetLevelToiletWar(int level);
    // The stored leaderboard rank, 1000 before the leaderboard wrote one.
    int GetRank() const;

    BlockMode CurrentBlockMode() const { return currentBlockMode_; }
    void SetBlockMode(BlockMode mode) { currentBlockMode_ = mode; }
    std::shared_ptr<const ColorBlockLevelInfo> GetRandomLevel();
    std::shared_ptr<const ColorBlockLevelInfo> GetCachedRandomLevel() const { return cachedRandomLevel; }
    void ClearCachedRandomLevel() { cachedRandomLevel.reset(); }
    std::shared_ptr<const ColorDropInfo> GetRandomDropLevel();
    std::shared_ptr<const ColorDropInfo> GetCachedRandomDropLevel() const { return cacheColorDrop; }
    void ClearCachedRandomDropLevel() { cacheColorDrop.reset(); }

    // On iOS the premium outfit 16 is forced (the boot always sets the flag false).
    void VerifyProfileIOS();
    void UsingCharactorIos();

    // Forwards a paid impression to the two attribution services: an ad-revenue record to the first, then
    // an ad-impression record to the second.
    void RevPaid(framework::AdsRevPaidEvent& e);

protected:
    void Init() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    bool assetsLoaded_ = false;
    BlockMode currentBlockMode_ = BlockMode::ColorRun;
};

} // namespace shell
