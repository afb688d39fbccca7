/*
 * Follows the outfit save from the shop catalogue to stored JSON and back. A profile is built from
 * a catalogue and takes each slot's stored list, or fresh defaults if that list is absent or
 * unreadable. Buying and equipping then move the worn mark from one unit of a slot to another.
 * Units raise change events as this happens, so the tests compare event lists to fix the order of
 * steps. A recorder sees only what is raised after it is made, so its place in a test matters.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/datas/ShopData.h"
#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/profiles/ShopProfile.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace shell;
using engine::Prefs;

namespace {

// Rows keep the order of the ids given, and the stored list follows it. Slots that are not named
// stay out of the catalogue altogether.
ShopData Catalogue(std::initializer_list<std::pair<AccessoryType, std::vector<int>>> slots) {
    ShopData d;
    for (const auto& [type, ids] : slots)
        for (int id : ids) {
            ShopUnitData row;
            row.ID = id;
            d.shopdata[type].push_back(row);
        }
    return d;
}

// Reduces the events to slot and id in the order they were raised, so one comparison checks both
// content and order.
std::vector<std::pair<AccessoryType, int>> Changes(const shelltest::Recorder<OutFitChangeEvent>& r) {
    std::vector<std::pair<AccessoryType, int>> out;
    for (const auto& e : r.seen)
        out.emplace_back(e.type, e.id);
    return out;
}

} // namespace

TEST(ShopProfile, FirstLaunchStoresTheCatalogueWithItemZeroOwnedAndWorn) {
    engine::testing::Harness h;
    ShopProfile p(Catalogue({{AccessoryType::Hat, {0, 3, 5}}}));
    p.Save();
    // Both spellings of each flag are stored, the capitalised ones last. Reading relies on this
    // order, because a later member overrides an earlier one. The slot is stored as its number, 2
    // for Hat.
    EXPECT_EQ(
        Prefs::GetString("Hat"),
        R"([{"ID":0,"Type":2,"isPurchased":true,"isUsing":true,"IsPurchased":true,"IsUsing":true},)"
        R"({"ID":3,"Type":2,"isPurchased":false,"isUsing":false,"IsPurchased":false,"IsUsing":false},)"
        R"({"ID":5,"Type":2,"isPurchased":false,"isUsing":false,"IsPurchased":false,"IsUsing":false}])");
    // A slot the catalogue lacks is absent and not stored.
    EXPECT_FALSE(Prefs::HasKey("Shirt"));
    // An absent slot and an unknown ID both give null, so callers have to check before using the
    // result.
    EXPECT_EQ(p.GetProfileUsing(AccessoryType::Shirt), nullptr);
    EXPECT_EQ(p.GetProfile(AccessoryType::Hat, 99), nullptr);
    EXPECT_TRUE(h.Logged("Data shop not found Shirt", engine::LogLevel::Error));
}

// Reading applies the members in order: the stored "IsUsing" decides what is worn, and each unit raises
// two change events. A catalogue that grew gets its new items appended, neither owned nor worn.
TEST(ShopProfile, StoredListIsReadInOrderAndToppedUpFromTheCatalogue) {
    engine::testing::Harness h;
    Prefs::SetString(
        "Hat", R"([{"ID":0,"Type":2,"isPurchased":true,"isUsing":true,"IsPurchased":true,"IsUsing":false},)"
               R"({"ID":3,"Type":2,"isPurchased":true,"isUsing":true,"IsPurchased":true,"IsUsing":true}])");
    // Made before the profile, because the events are raised while the constructor reads the list.
    shelltest::Recorder<OutFitChangeEvent> events;
    ShopProfile p(Catalogue({{AccessoryType::Hat, {0, 3, 5}}}));
    ASSERT_EQ(p.shopProfile[AccessoryType::Hat].size(), 3u);
    EXPECT_EQ(p.GetProfileUsing(AccessoryType::Hat)->ID, 3);
    const AccessoryUnit& added = p.shopProfile[AccessoryType::Hat][2];
    EXPECT_EQ(added.ID, 5);
    EXPECT_FALSE(added.isPurchased);
    EXPECT_FALSE(added.isUsing);
    // Two stored units and the appended item 5, at two events each, make six.
    const std::vector<std::pair<AccessoryType, int>> expected{
        {AccessoryType::Hat, 0}, {AccessoryType::Hat, 0}, {AccessoryType::Hat, 3},
        {AccessoryType::Hat, 3}, {AccessoryType::Hat, 5}, {AccessoryType::Hat, 5}};
    EXPECT_EQ(Changes(events), expected);
}

TEST(ShopProfile, UnreadableStoredSlotsStartFromTheCatalogue) {
    // One bad unit rejects the whole slot. The last text begins with a good unit, yet the 7 after
    // it sends the slot back to the catalogue.
    const char* broken[] = {
        "not json",
        R"({"ID":0})",                              // not a list
        R"([{"ID":"zero","Type":2}])",              // a member of the wrong kind
        R"([{"ID":0,"Type":42,"IsUsing":true}])",   // no such slot
        R"([{"ID":0,"Type":2,"IsUsing":true}, 7])", // a unit that is not an object
    };
    for (const char* text : broken) {
        // A fresh harness for each text keeps the log and store of one case from satisfying the
        // next.
        engine::testing::Harness h;
        Prefs::SetString("Hat", text);
        shelltest::Recorder<OutFitChangeEvent> events;
        ShopProfile p(Catalogue({{AccessoryType::Hat, {0, 3}}}));
        ASSERT_EQ(p.shopProfile[AccessoryType::Hat].size(), 2u) << text;
        EXPECT_EQ(p.GetProfileUsing(AccessoryType::Hat)->ID, 0) << text;
        EXPECT_TRUE(h.Logged("Stored outfit slot Hat is unreadable", engine::LogLevel::Error)) << text;
        // Only the rebuilt defaults announced themselves.
        EXPECT_EQ(events.seen.size(), 4u) << text;
    }
}

TEST(ShopProfile, BuyingAnItemEndsAPremiumSkin) {
    engine::testing::Harness h;
    ShopProfile p(Catalogue({{AccessoryType::Premium, {0, 1, 2, 4}}, {AccessoryType::Shirt, {0, 7}}}));
    p.Equip(*p.GetProfile(AccessoryType::Premium, 2));
    shelltest::Recorder<OutFitChangeEvent> events;

    // Refers to the unit inside the profile's own list, so the flags checked after the purchase
    // are the live ones.
    AccessoryUnit& shirt = *p.GetProfile(AccessoryType::Shirt, 7);
    p.PurchaseProcess(shirt);
    // The worn shirt 0 comes off first, then skin 2 gives way to Premium item 0, and the new shirt
    // goes on last. The Premium slot thus still has a worn item once the skin has ended.
    const std::vector<std::pair<AccessoryType, int>> expected{{AccessoryType::Shirt, 0},
                                                              {AccessoryType::Premium, 2},
                                                              {AccessoryType::Premium, 0},
                                                              {AccessoryType::Shirt, 7}};
    EXPECT_EQ(Changes(events), expected);
    EXPECT_TRUE(shirt.isPurchased);
    EXPECT_TRUE(shirt.isUsing);
    EXPECT_EQ(p.GetProfileUsing(AccessoryType::Premium)->ID, 0);
    EXPECT_FALSE(p.GetProfile(AccessoryType::Shirt, 0)->isUsing);
}

TEST(ShopProfile, EquippingAPremiumSkinChangesOnlyThePremiumSlot) {
    engine::testing::Harness h;
    ShopProfile p(Catalogue({{AccessoryType::Premium, {0, 4}}, {AccessoryType::Hat, {0, 1}}}));
    p.Equip(*p.GetProfile(AccessoryType::Hat, 1));
    shelltest::Recorder<OutFitChangeEvent> events;
    p.Equip(*p.GetProfile(AccessoryType::Premium, 4));
    // Item 0 comes off and 4 goes on. The hat stays marked as worn under the skin, whereas buying
    // an item in another slot ends the skin.
    const std::vector<std::pair<AccessoryType, int>> expected{{AccessoryType::Premium, 0},
                                                              {AccessoryType::Premium, 4}};
    EXPECT_EQ(Changes(events), expected);
    EXPECT_EQ(p.GetProfileUsing(AccessoryType::Hat)->ID, 1);
}
