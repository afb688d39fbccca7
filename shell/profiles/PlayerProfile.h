#pragma once
#include "shell/game_event/AddCupEvent.h"
#include "shell/game_event/AddGoldEvent.h"
#include "shell/manager/GameType.h"
#include "shell/profiles/BikeMasterProfile.h"
#include "shell/profiles/ColorRunProfiler.h"
#include "shell/profiles/LMProfile.h"
#include "shell/profiles/RezuvHavenProfiler.h"
#include "shell/profiles/RezuvPrisonProfile.h"
#include "shell/profiles/ShopProfile.h"
#include "shell/profiles/SkarrowProfile.h"
#include "shell/profiles/ToiletWarProfile.h"
#include "shell/profiles/TungTungChaseProfile.h"

namespace engine {
class Transform;
}

namespace shell {

class GameManager;
class RawMonsterDataData;
class ShopData;

// The root of the save data: gold, cups and one profile per mode (hide and seek keeps none), the outfit
// save and the craft haven's placements. There is one, made by GameManager and reached as
// GameManager::Instance()->PlayerProfile; every mode saves through it.
class PlayerProfile {
public:
    struct PlayerProfileParamater {
        static constexpr const char* Gold = "gold";
        static constexpr const char* Cup = "cup";
    };

    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // Writes the scalar profiles, gold and cups, then flushes the store (the chase profile's save ends with
    // the flush). The outfit save and the placements write themselves.
    void Save();
    // Adds `amount` (negative to pay). A change that would leave gold below 0 is refused ("Not enough
    // gold": no event, no save); otherwise raises AddGoldEvent and saves.
    void AddGold(int amount, engine::Transform* source = nullptr);
    // Adds cups (no lower bound; the sum saturates at the int range), raises AddCupEvent and saves; 0 still
    // raises and saves.
    void AddCupPoint(int amount, engine::Transform* source = nullptr);
    // Whether a price passed as a negative amount can be paid.
    bool CheckGold(int amount) const { return static_cast<long long>(Gold) + amount >= 0; }
    // The level the analytics and home cards show for a mode; 0 for modes without one.
    int GetLevel(GameType gameType) const;

    int Gold = 0;
    int CupPoint = 0;
    LavaMode::LMProfile LavaModeProfile;
    shell::SkarrowProfile SkarrowProfile;
    shell::RezuvPrisonProfile RezuvPrisonProfile;
    shell::ShopProfile ShopProfile;
    _marrowkin::ToiletWarProfile ToiletWarProfile;
    shell::RezuvHavenProfiler RezuvHavenProfiler;
    shell::ColorRunProfiler ColorRunProfiler;
    shell::BikeMasterProfile BikeMasterProfile;
    shell::TungTungChaseProfile TungTungChaseProfile;

private:
    friend class GameManager;
    // Loads everything, in this order: gold and cups, then the lava, Skarrow, prison, outfit, toilet-war,
    // craft haven, colour-run, bike and chase profiles.
    PlayerProfile(const ShopData& shopData, const RawMonsterDataData& roster);

    AddGoldEvent _addGoldEvent;
    AddCupEvent _addCupEvent;
};

} // namespace shell
