/*
 * Holds the gold and cup counts and ties the mode profiles into one load and one save. A change of
 * either count updates the field, raises its event and then saves, so listeners run before
 * anything is written.
 */
#include "shell/profiles/PlayerProfile.h"

#include "framework/core/EventManager.h"
#include "framework/lib/PrefsUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace shell {

using framework::PrefsUtils;

// Members are built in the order the class declares them, whatever the order of this list.
PlayerProfile::PlayerProfile(const ShopData& shopData, const RawMonsterDataData& roster)
    : Gold(PrefsUtils::GetInt(PlayerProfileParamater::Gold, 0)),
      CupPoint(PrefsUtils::GetInt(PlayerProfileParamater::Cup, 0)), ShopProfile(shopData),
      TungTungChaseProfile(roster) {}

void PlayerProfile::Save() {
    LavaModeProfile.Save();
    SkarrowProfile.Save();
    RezuvPrisonProfile.Save();
    ToiletWarProfile.Save();
    PrefsUtils::SetInt(ColorRunProfiler.k_Level, ColorRunProfiler.Level);
    BikeMasterProfile.Save();
    // Gold and cups go in before the chase profile's flush, so a kill right after a save loses nothing.
    PrefsUtils::SetInt(PlayerProfileParamater::Gold, Gold);
    PrefsUtils::SetInt(PlayerProfileParamater::Cup, CupPoint);
    // Stays last: values set after its flush would wait for the next one.
    TungTungChaseProfile.Save();
}

void PlayerProfile::AddGold(int amount, engine::Transform* source) {
    // Summed in 64 bits, so two large ints cannot overflow before the checks. With 50 gold, -80
    // gives -30 and is refused; -50 gives 0 and goes through.
    const long long total = static_cast<long long>(Gold) + amount;
    if (total < 0) {
        engine::Debug::Log("Not enough gold");
        return;
    }
    Gold =
        total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
    // Carries the requested amount, even where the cap made the real gain smaller. The event
    // object is reused, so both fields are set on every call.
    _addGoldEvent.gold = amount;
    _addGoldEvent.source = source;
    framework::EventManager::Instance().Raise(_addGoldEvent);
    Save();
}

void PlayerProfile::AddCupPoint(int amount, engine::Transform* source) {
    // Capped like gold: a sum past the int range would wrap to a negative count.
    CupPoint = static_cast<int>(std::clamp(static_cast<long long>(CupPoint) + amount,
                                           static_cast<long long>(std::numeric_limits<int>::min()),
                                           static_cast<long long>(std::numeric_limits<int>::max())));
    _addCupEvent.cup = amount;
    _addCupEvent.source = source;
    framework::EventManager::Instance().Raise(_addCupEvent);
    Save();
}

int PlayerProfile::GetLevel(GameType gameType) const {
    switch (gameType) {
    case GameType::Skarrow:
        return SkarrowProfile.Level;
    case GameType::LavaMode:
        return LavaModeProfile.Level;
    case GameType::WuzzleRezuv:
        return RezuvPrisonProfile.checkPoint;
    case GameType::ToiletWar:
        return ToiletWarProfile.currentLevel;
    case GameType::ColorRun:
        return ColorRunProfiler.Level;
    case GameType::BikeMaster:
        return BikeMasterProfile.checkPoint;
    // A mode that gains progress of its own needs a case above, or it reports 0.
    default:
        return 0;
    }
}

} // namespace shell
