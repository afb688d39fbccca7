/*
 * Loads the shared data assets, builds the player profile from them and saves it when the
 * application loses focus or quits. Rewards go through a fly-in effect and are booked in its
 * arrival callback, or at once when there is no effect controller. The random level getters keep
 * their draw until it is cleared, and a paid ad event becomes one record for each of the two
 * attribution services.
 */
#include "shell/manager/GameManager.h"

#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/FlyInEffectController.h"
#include "shell/ui/LeaderBoardManager.h"
#include "shell/ui/LeaderBoardPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"
#include "framework/lib/PrefsUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace shell {
namespace {

enum class FlyIn { Coin, CoinHaven, Cup };

// The reward waits for its fly-in. Outside the hub (no controller) there is nothing to fly: booked at once.
void PlayFlyIn(FlyIn kind, std::function<void()> onArrived) {
    engine::Ref<_marrowkin::FlyInEffectController> fx = _marrowkin::FlyInEffectController::Instance();
    if (!fx) {
        // Runs the callback before returning, so a caller must be ready for the booking to happen
        // inside its own call.
        onArrived();
        return;
    }
    switch (kind) {
    case FlyIn::Coin:
        fx->PlayCoinAttaction(std::move(onArrived));
        break;
    case FlyIn::CoinHaven:
        fx->PlayCoinAttaction_Haven(std::move(onArrived));
        break;
    case FlyIn::Cup:
        fx->PlayCupAttaction(std::move(onArrived));
        break;
    }
}

} // namespace

void GameManager::LoadAssets() {
    GameConfig = GameConfig::Load();
    ShopData = ShopData::FromAsset(AssetReader::Open("shop_data.json").root());
    SpriteCollection = SpriteCollection::FromAsset(AssetReader::Open("sprite_collection.json").root());
    rawNameAI = NameAiCollectionData::FromAsset(AssetReader::Open("name_ai.json").root());
    FlagDataCollection = FlagDataCollection::FromAsset(AssetReader::Open("flag_data.json").root());
    rawMonsterData = RawMonsterDataData::FromAsset(AssetReader::Open("monster_data.json").root());
    Pool = Fennick_reskin::Pool::Load();
    // Set after the last load; Init skips loading once it is true. A direct call does not test the
    // flag and reads everything again.
    assetsLoaded_ = true;
}

void GameManager::Init() {
    if (!assetsLoaded_) LoadAssets();
    // The profile is built from ShopData and rawMonsterData, so the assets must be in place by
    // now. Running Init again would replace the profile with a new one and destroy the old.
    PlayerProfile.reset(new shell::PlayerProfile(ShopData, rawMonsterData));
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
}

// Subscribed for the manager's life; the bus drops it with the manager.
void GameManager::Start() {
    framework::EventManager::Instance().AddListener(this, &GameManager::RevPaid);
}

void GameManager::RevPaid(framework::AdsRevPaidEvent& e) {
    // One name serves as platform, network and mediation platform in both records.
    const std::string mediation = framework::AdManager::kAdPlatform;
    engine::AdRevenueRecord revenue;
    revenue.adPlatform = mediation;
    revenue.currency = "USD";
    revenue.revenue = e.info.revenue;
    revenue.adUnitId = e.adUnitId;
    revenue.networkName = mediation;
    revenue.placementId = framework::AdsTypeName(e.adsType);
    engine::Services::Attribution(engine::AttributionId::First).TrackAdRevenue(revenue);

    engine::AdImpressionRecord impression;
    impression.adNetwork = mediation;
    impression.mediationPlatform = mediation;
    impression.adId = e.adUnitId;
    impression.adType = static_cast<int>(e.adsType);
    // The revenue is for one impression and eCPM is counted per thousand: 0.002 USD becomes 2.
    impression.ecpm = e.info.revenue * 1000;
    impression.currency = "USD";
    impression.rendered = true;
    engine::Services::Attribution(engine::AttributionId::Second).TrackAdImpression(impression);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // Saves when focus is lost, not when it returns. Before Init has made the profile there is
    // nothing to write.
    if (!hasFocus && PlayerProfile) PlayerProfile->Save();
}

void GameManager::OnApplicationQuit() {
    if (PlayerProfile) PlayerProfile->Save();
}

void GameManager::AddGold(int amount) {
    if (PlayerProfile) PlayerProfile->AddGold(amount, nullptr);
}

void GameManager::AddGoldFx(int gold, std::function<void()> onComplete) {
    // The fly-in may end after this call has returned, so the lambda owns onComplete and holds a
    // Ref to the manager that it tests first. If the manager is gone, neither the gold is booked
    // nor onComplete called.
    PlayFlyIn(FlyIn::Coin, [self = engine::Ref<GameManager>(this), gold, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->AddGold(gold);
        // Called after the booking, so onComplete already sees the new gold total.
        if (onComplete) onComplete();
    });
}

void GameManager::AddGoldFX_Haven(int gold) {
    PlayFlyIn(FlyIn::CoinHaven, [self = engine::Ref<GameManager>(this), gold] {
        if (self) self->AddGold(gold);
    });
}

void GameManager::AddCupFx(int cup) {
    // The leaderboard, which also ranks the player, takes the cups when it exists.
    PlayFlyIn(FlyIn::Cup, [self = engine::Ref<GameManager>(this), cup] {
        if (!self) return;
        const auto ui = UIManager::Instance();
        // Looked up on arrival and not when the effect starts. A missing UI, panel or board gives
        // null, and the cups then go straight to the profile, so they are credited by one route
        // only.
        LeaderBoardManager* board =
            ui && ui->LeaderBoardPanel ? ui->LeaderBoardPanel->leaderboardManager.get() : nullptr;
        if (board)
            board->AddPlayerCups(cup);
        else if (self->PlayerProfile)
            self->PlayerProfile->AddCupPoint(cup, nullptr);
    });
}

void GameManager::SetLevelToiletWar(int level) {
    if (!PlayerProfile) return;
    PlayerProfile->ToiletWarProfile.currentLevel = level;
    // Written at once instead of waiting for the save on focus loss or quit.
    PlayerProfile->Save();
}

int GameManager::GetRank() const {
    return framework::PrefsUtils::GetInt(kRankKey, 1000);
}

std::shared_ptr<const ColorBlockLevelInfo> GameManager::GetRandomLevel() {
    // Later calls return the same row until ClearCachedRandomLevel. A null result is not kept: the
    // next call asks the link again, so a mode registered in between can still supply a row.
    if (!cachedRandomLevel) cachedRandomLevel = ModeLinks::ColorRun().GetRandomLevel();
    return cachedRandomLevel;
}

std::shared_ptr<const ColorDropInfo> GameManager::GetRandomDropLevel() {
    // Cached apart from the Color Run row, so clearing one leaves the other.
    if (!cacheColorDrop) cacheColorDrop = ModeLinks::ColorRun().GetRandomDropLevel();
    return cacheColorDrop;
}

void GameManager::VerifyProfileIOS() {
    if (GameConfig.IsIos) UsingCharactorIos();
}

void GameManager::UsingCharactorIos() {
    // Only raises the event and does not touch the profile itself. A direct call skips the IsIos
    // test that VerifyProfileIOS makes.
    framework::EventManager::Instance().Raise(OutFitChangeEvent(AccessoryType::Premium, 16));
}

} // namespace shell
