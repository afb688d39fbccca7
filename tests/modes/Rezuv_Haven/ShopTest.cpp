// The furniture shop: counts, purchases for gold, and kinds put into the chosen hot-bar slot.
#include "HavenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace haventest;

class HavenShop : public HavenWorld {
protected:
    // Writes straight to the profile, so a test can place the gold exactly on, or one below, a
    // price.
    void SetGold(int gold) { gm->PlayerProfile->Gold = gold; }
    int Gold() const { return gm->PlayerProfile->Gold; }
    // Takes the player's route: the bar opens the shop, then the entry is chosen, and a following
    // BuyItem acts on that entry.
    void Preview(Interior kind) {
        Bar().OpenShopItem();
        Entry(kind).SetItemToBuy();
    }
};

TEST_F(HavenShop, EveryKindStartsWithOnePieceAndSaysItsCups) {
    EnterHaven();
    for (const engine::Ref<Item>& entry : List().itemShop)
        EXPECT_EQ(entry->quantity, 1) << entry->gameObject()->name;
    // None has an entry of its own and counts towards the total; its cup text is empty instead of
    // a number.
    EXPECT_EQ(List().itemShop.size(), static_cast<std::size_t>(shell::kInteriorCount));
    EXPECT_EQ(Entry(Interior::kitchen_3).txtCup->text(), "+3");
    EXPECT_EQ(Entry(Interior::None).txtCup->text(), "");
}

TEST_F(HavenShop, BuyingWithExactlyThePriceLeavesNoGoldAndTwoPiecesThatLast) {
    EnterHaven();
    // The price is read from the entry, so the test still sits on the border if the price changes.
    const int price = Entry(Interior::table_1).gold;
    SetGold(price);
    Preview(Interior::table_1);
    EXPECT_TRUE(Shop().isOpenBag);
    EXPECT_EQ(Shop().txtCoin->text(), std::to_string(price));
    // Gold equal to the price counts as enough, so the button already shows the buying colour.
    EXPECT_EQ(Shop().imgBuy->color(), Shop().imgBuyItem);
    Shop().BuyItem();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Entry(Interior::table_1).quantity, 2);
    EXPECT_EQ(Stored("quantity_1"), 2);
    // Slot 1 holds table_1, so the purchase has to reach the slot's count and its text as well as
    // the shop entry.
    EXPECT_EQ(Slot(1).quantity, 2);
    EXPECT_EQ(Slot(1).txtQuantity->text(), "2");
    EXPECT_EQ(Tracked("build_item"), (std::vector<std::string>{"game=Interior:table_1"}));
    EXPECT_FALSE(Shop().currentItemShop);
    EXPECT_FALSE(Shop().objPreview->activeSelf());
    // A restart reads the stored count.
    Item* fresh = engine::GameObject::Create("fresh")->AddComponent<Item>();
    // Id 1 leads to the key quantity_1, which the purchase wrote. A new component has no count in
    // memory, so the 2 can only come from the store.
    fresh->idItemShop = 1;
    fresh->Load();
    EXPECT_EQ(fresh->quantity, 2);
}

TEST_F(HavenShop, OneGoldShortBuysNothing) {
    EnterHaven();
    const int price = Entry(Interior::table_1).gold;
    SetGold(price - 1);
    Preview(Interior::table_1);
    EXPECT_EQ(Shop().imgBuy->color(), Shop().imgNotEnoughtMoney);
    Shop().BuyItem();
    EXPECT_TRUE(h.Logged("Not enough gold to buy the item.", engine::LogLevel::Warning));
    EXPECT_EQ(Gold(), price - 1);
    EXPECT_EQ(Entry(Interior::table_1).quantity, 1);
    // The missing key shows that the refusal came before anything was stored.
    EXPECT_FALSE(framework::PrefsUtils::HasKey("quantity_1"));
    EXPECT_TRUE(Shop().objPreview->activeSelf());
    EXPECT_TRUE(Tracked("build_item").empty());
}

TEST_F(HavenShop, AKindWithNoPieceCannotBePutInASlot) {
    EnterHaven();
    // SetItemIndex fills the slot chosen last, so the slot has to be chosen first.
    Slot(3).GetItemIndex();
    Entry(Interior::kitchen_2).quantity = 0;
    Entry(Interior::kitchen_2).SetItemIndex();
    EXPECT_TRUE(h.Logged("Quantity is zero or less. Cannot set item.", engine::LogLevel::Warning));
    EXPECT_EQ(Slot(3).interior, Interior::bed_1);
    // An empty kind leaves nothing pending, unlike a duplicate, which stays in nextItem.
    EXPECT_EQ(Bar().nextItem, Interior::None);
}

TEST_F(HavenShop, AKindAlreadyInTheBarWaitsUntilTheNextChoiceFindsItGone) {
    EnterHaven();
    Slot(1).GetItemIndex();
    // chair_1 already sits in slot 2, so slot 1 keeps its table for now.
    Entry(Interior::chair_1).SetItemIndex();
    EXPECT_TRUE(h.Logged("Duplicate interior found. Cannot set item.", engine::LogLevel::Warning));
    EXPECT_EQ(Slot(1).interior, Interior::table_1);
    EXPECT_EQ(Bar().nextItem, Interior::chair_1);
    // The chair's slot is emptied; choosing slot 1 again applies the pending refill.
    Slot(2).interior = Interior::None;
    Slot(1).GetItemIndex();
    EXPECT_EQ(Slot(1).interior, Interior::chair_1);
    // The slot takes the shop id of its new kind, so the id does not follow the slot's number.
    EXPECT_EQ(Slot(1).idItemShop, 50);
    EXPECT_EQ(Bar().nextItem, Interior::None);
}

TEST_F(HavenShop, ARefillChoosesTheSlotAgainSoTheNextBuildCountsOffIt) {
    EnterHaven();
    Slot(3).GetItemIndex();
    Entry(Interior::kitchen_2).SetItemIndex();
    EXPECT_EQ(Slot(3).interior, Interior::kitchen_2);
    EXPECT_EQ(Slot(3).idItemShop, 65);
    EXPECT_EQ(Slot(3).quantity, 1);
    EXPECT_EQ(Bar().numberItem, 3);
    EXPECT_EQ(Bar().currentItem, Interior::kitchen_2);
    // The refill alone must hand the kind to the build side; the test makes no second choice of
    // the slot.
    ASSERT_TRUE(Build().itembag);
    EXPECT_EQ(Build().itembag->Interior, Interior::kitchen_2);
    EXPECT_EQ(Build().selectedItem, static_cast<int>(Interior::kitchen_2));
}

} // namespace
