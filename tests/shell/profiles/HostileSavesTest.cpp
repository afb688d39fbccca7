// Stored values a careful reviewer (or a broken disk) might leave: each is reported and read safely.
#include "tests/shell/ShellTestWorld.h"

#include "shell/datas/ShopData.h"
#include "shell/profiles/PlayerProfile.h"
#include "shell/profiles/ShopProfile.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace shell;
using engine::LogLevel;
using engine::Prefs;

namespace {

// The gap between 0 and 3 keeps an id from doubling as a position in the list.
ShopData HatCatalogue() {
    ShopData d;
    for (int id : {0, 3}) {
        ShopUnitData row;
        row.ID = id;
        d.shopdata[AccessoryType::Hat].push_back(row);
    }
    return d;
}

// The id is text so that it can hold numbers too large for an int. Both spellings of the flags are
// set, so the unit claims to be owned and worn whichever one is read.
std::string Unit(const std::string& id) {
    return R"({"ID":)" + id +
           R"(,"Type":2,"isPurchased":true,"isUsing":true,"IsPurchased":true,"IsUsing":true})";
}

} // namespace

// A slot that cannot be read starts from the catalogue, as any unreadable slot does: item 0 owned and worn.
TEST(HostileSaves, AnUnreadableOutfitSlotIsRebuiltFromTheCatalogue) {
    // The ids and the type are chosen to overflow: 2147483648 is one more than the largest 32-bit
    // int, 18446744073709551615 is 2^64 - 1, and 18446744073709551617 is 2^64 + 1, which would
    // wrap to a harmless-looking 1 in 64 bits.
    const struct {
        const char* name;
        std::string stored;
        const char* why; // in the error line
    } cases[] = {
        {"nested 50,000 levels", std::string(50000, '[') + std::string(50000, ']'),
         "nested deeper than 64 levels"},
        {"an id past every integer", "[" + Unit("18446744073709551615") + "]", ""},
        {"an id past the int range", "[" + Unit("2147483648") + "]", ""},
        {"a type past every integer", R"([{"ID":0,"Type":18446744073709551617}])", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        Prefs::SetString("Hat", c.stored);
        // The constructor reads the slot, so the bad value has to be stored before this line.
        ShopProfile p(HatCatalogue());
        EXPECT_TRUE(h.Logged("Stored outfit slot Hat is unreadable", LogLevel::Error));
        EXPECT_TRUE(h.Logged(c.why, LogLevel::Error));
        ASSERT_NE(p.GetProfileUsing(AccessoryType::Hat), nullptr);
        EXPECT_EQ(p.GetProfileUsing(AccessoryType::Hat)->ID, 0);
        // 2^64 - 1 cut down to an int would be -1, so a hat with that id would mean the number had
        // been wrapped instead of refused.
        EXPECT_EQ(p.GetProfile(AccessoryType::Hat, -1), nullptr);
        // Id 3 appears in none of the stored strings, so finding it shows that the list came from
        // the catalogue.
        EXPECT_NE(p.GetProfile(AccessoryType::Hat, 3), nullptr);
    }
}

TEST(HostileSaves, StoredNumbersOutsideTheirRangeAreReportedAndReadSafely) {
    // Each row stores one bad value, names part of the log line it must cause, and checks what the
    // profile holds instead. 3e38 is still a finite float, so a test for infinity alone would let
    // it through; NaN fails every ordered comparison, so a check written as "below 0 or above the
    // maximum" would miss it.
    const struct {
        const char* name;
        std::function<void()> store;
        const char* line;
        std::function<void(const PlayerProfile&)> check;
    } cases[] = {
        {"boolean 2", [] { Prefs::SetInt("f_b", 2); }, "Stored f_b = 2 is not 0 or 1",
         [](const PlayerProfile& p) { EXPECT_FALSE(p.TungTungChaseProfile.IsFreeBooster); }},
        {"boolean -1", [] { Prefs::SetInt("has_seen_chase_mode_popup", -1); },
         "Stored has_seen_chase_mode_popup = -1 is not 0 or 1",
         [](const PlayerProfile& p) { EXPECT_FALSE(p.TungTungChaseProfile.HasSeenChaseModePopup); }},
        {"progress 3e38", [] { Prefs::SetFloat("unlock_progress", 3e38f); }, "Stored unlock_progress = ",
         [](const PlayerProfile& p) { EXPECT_EQ(p.TungTungChaseProfile.UnlockProgress, 0.f); }},
        {"progress -3e38", [] { Prefs::SetFloat("unlock_progress", -3e38f); }, "is out of range [0, ",
         [](const PlayerProfile& p) { EXPECT_EQ(p.TungTungChaseProfile.UnlockProgress, 0.f); }},
        {"progress NaN", [] { Prefs::SetFloat("unlock_progress", std::numeric_limits<float>::quiet_NaN()); },
         "Stored unlock_progress = ",
         [](const PlayerProfile& p) { EXPECT_EQ(p.TungTungChaseProfile.UnlockProgress, 0.f); }},
        {"next monster 999", [] { Prefs::SetInt("next_monster_to_unlock", 999); },
         "Stored next_monster_to_unlock = 999 is not a monster",
         [](const PlayerProfile& p) {
             // Asks only that 999 is not kept, leaving open which monster takes its place.
             EXPECT_NE(static_cast<int>(p.TungTungChaseProfile.NextMonsterToUnlock), 999);
         }},
        {"gold stored as a float", [] { Prefs::SetFloat("gold", 1.5f); },
         "Preferences: gold is stored as float, read as int",
         [](const PlayerProfile& p) { EXPECT_EQ(p.Gold, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        // Must come before the manager is made, since the profile reads the preferences while it
        // is being built.
        c.store();
        const PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
        // Either level will do, as the table does not record which one a line uses.
        EXPECT_TRUE(h.Logged(c.line, LogLevel::Error) || h.Logged(c.line, LogLevel::Warning)) << c.line;
        c.check(p);
    }
}

// A mismatched read returns the caller's default, 7 here, and not 1.5 cut down to 1. The second
// read of gold gives the same answer without a second line, while cup, being another key, gets a
// line of its own.
TEST(HostileSaves, AValueOfAnotherTypeIsReportedOncePerKey) {
    engine::testing::Harness h;
    Prefs::SetFloat("gold", 1.5f);
    Prefs::SetString("cup", "many");
    EXPECT_EQ(Prefs::GetInt("gold", 7), 7);
    EXPECT_EQ(Prefs::GetInt("gold", 7), 7);
    EXPECT_EQ(Prefs::GetInt("cup", 0), 0);
    EXPECT_EQ(h.CountLogged("gold is stored as float, read as int"), 1);
    EXPECT_EQ(h.CountLogged("cup is stored as string, read as int"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("gold", 0), 1.5f); // the stored value itself is untouched
}

TEST(HostileSaves, CupsSaturateAtTheIntRangeLikeGold) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    // One below the maximum, so adding 5 would overflow a signed int; the sum has to stop at the
    // limit instead of wrapping to a negative number.
    p.CupPoint = std::numeric_limits<int>::max() - 1;
    p.AddCupPoint(5);
    EXPECT_EQ(p.CupPoint, std::numeric_limits<int>::max());
    // The mirror case: one above the minimum, less 5, stops at the minimum.
    p.CupPoint = std::numeric_limits<int>::min() + 1;
    p.AddCupPoint(-5);
    EXPECT_EQ(p.CupPoint, std::numeric_limits<int>::min());
    p.CupPoint = 10;
    p.AddCupPoint(-15); // no lower bound of 0 for cups
    EXPECT_EQ(p.CupPoint, -5);
    // AddCupPoint also saves: 10 - 15 leaves -5 in the preferences, sign included.
    EXPECT_EQ(Prefs::GetInt("cup", 0), -5);
}
