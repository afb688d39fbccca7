/*
 * Uses the shop as a player would, tapping tabs, cells and buttons, and checks the profile, the
 * stored outfit, the ads and the banner. The fixture prices one shirt in the catalogue before the
 * hub exists and then opens the shop. A tap on a cell selects it and decides which button shows;
 * buying or equipping acts on that selection and clears it. The tests therefore tap the tab, the
 * cell and the button in that order.
 */
#include "ShellUiFixture.h"

#include "shell/ui/ShopItem.h"
#include "shell/ui/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace shell;
using framework::AdsType;

namespace {

constexpr const char* kShop = "UI/Canvas/ShopPanel";

// The hub's shop, open, with shirt 2 at 300 gold and 20 cups.
class ShopPanelTest : public shelltest::ShellUiTest {
protected:
    // Runs while the game manager is being made, so the save data and the shop's cells are both
    // built from these numbers; the last test reads the 20 back as "+20" on the cell.
    void Author(GameManager& m) override {
        ShopUnitData& shirt = m.ShopData.shopdata[AccessoryType::Shirt][2];
        shirt.Price = 300;
        shirt.CupPoint = 20;
    }
    void SetUp() override {
        ShellUiTest::SetUp();
        Shop().SetInfo();
        h.StepSeconds(0.5);
    }
    ShopPanel& Shop() { return *Ui().ShopPanel; }
    // Returns the live profile entry, so a test can grant an item through it and later read the
    // result from it.
    AccessoryUnit& Unit(AccessoryType type, int id) {
        return *gm->PlayerProfile->ShopProfile.GetProfile(type, id);
    }
    static std::string Path(const std::string& rest) { return std::string(kShop) + "/" + rest; }
    // Looks at the whole parent chain: a button under an inactive parent counts as not showing.
    bool Showing(const engine::Ref<engine::Button>& b) const { return b->gameObject()->activeInHierarchy(); }
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks still
    // run and may fail too; the printed path names the first cause.
    void Tap(const std::string& rest) { ASSERT_TRUE(ui.Click(Path(rest))) << rest; }
    void Shirts() { Tap("Tabs/Shirt"); }
};

TEST_F(ShopPanelTest, TheSelectedCellDecidesTheButtons) {
    // 400 lies between the two prices: shirt 2 at 300 gets a working gold button, shirt 5 at 500
    // gets one that shows but cannot be pressed.
    gm->PlayerProfile->Gold = 400;
    Unit(AccessoryType::Shirt, 1).isPurchased = true;
    struct Case {
        const char* name;
        int id;
        bool gold, goldOn, reward, equip;
        const char* price;
    };
    const Case cases[] = {
        {"owned and worn", 0, false, false, false, false, "0"},
        {"owned", 1, false, false, false, true, "100"},
        {"affordable", 2, true, true, false, false, "300"},
        {"500 with 400 gold", 5, true, false, false, false, "500"},
        {"an ad item", 3, false, false, true, false, "0"},
    };
    Shirts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap("Shirt/Items/" + std::to_string(c.id));
        EXPECT_EQ(Showing(Shop().btnBuyGold), c.gold);
        // An interactable flag says nothing about a hidden button, so goldOn is compared only in
        // rows where the button shows.
        if (c.gold) {
            EXPECT_EQ(Shop().btnBuyGold->interactable(), c.goldOn);
        }
        EXPECT_EQ(Showing(Shop().btnBuyReward), c.reward);
        EXPECT_EQ(Showing(Shop().btnEquip), c.equip);
        EXPECT_EQ(Shop().txGold->text(), c.price);
        EXPECT_EQ(Shop().ItemSelect()->UnitData().ID, c.id);
    }
}

TEST_F(ShopPanelTest, BuyingAShirtPaysBooksTheCupsAtOnceAndSavesTheItem) {
    gm->PlayerProfile->Gold = 1000;
    const int cups = Cups();
    const std::string totals = Shop().totalCup->text(); // "unlocked/total"
    // Takes the number before the slash: "40/500" gives 40, and after a purchase worth 20 cups the
    // label must read "60/500".
    const int unlocked = std::stoi(totals.substr(0, totals.find('/')));
    Shirts();
    Tap("Shirt/Items/2");
    Tap("btnBuyGold");
    // 1000 less the price of 300. No frame has passed since the tap, so payment, cups, ownership
    // and saving must all be done within the click.
    EXPECT_EQ(Gold(), 700);
    EXPECT_EQ(Cups(), cups + 20);
    EXPECT_TRUE(Unit(AccessoryType::Shirt, 2).isPurchased);
    // A bought shirt is also put on, which takes off shirt 0, the one worn at the start.
    EXPECT_TRUE(Unit(AccessoryType::Shirt, 2).isUsing);
    EXPECT_FALSE(Unit(AccessoryType::Shirt, 0).isUsing);
    EXPECT_EQ(Tracked("shop_buy"), (std::vector<std::string>{"shop_buy(type=Shirt,id=2)"}));
    EXPECT_EQ(Shop().totalCup->text(), std::to_string(unlocked + 20) + totals.substr(totals.find('/')));
    EXPECT_FALSE(Showing(Shop().btnBuyGold));
    EXPECT_FALSE(Showing(Shop().btnBuyReward));
    EXPECT_EQ(Shop().ItemSelect(), nullptr);
    // Searches the stored text under the slot's name, so it depends on the field order and on
    // there being no spaces. The type is written as a number, 5 for Shirt.
    EXPECT_NE(engine::Prefs::GetString("Shirt").find("\"ID\":2,\"Type\":5,\"isPurchased\":true"),
              std::string::npos);
    EXPECT_TRUE(Shop().cupFake->activeSelf());
    // The flying cup is still there after 2.8 seconds and gone by 3.1, which brackets its end.
    h.StepSeconds(2.8);
    EXPECT_TRUE(Shop().cupFake->activeSelf());
    h.StepSeconds(0.3);
    EXPECT_FALSE(Shop().cupFake->activeSelf());
    EXPECT_EQ(Cups(), cups + 20) << "the cup fly-in books nothing more";
}

TEST_F(ShopPanelTest, ARewardedItemIsBoughtOnlyWithItsReward) {
    Shirts();
    Tap("Shirt/Items/3");
    NextReward(false);
    Tap("btnBuyReward");
    h.Step(3);
    EXPECT_FALSE(Unit(AccessoryType::Shirt, 3).isPurchased);
    EXPECT_TRUE(Tracked("shop_buy").empty());
    NextReward(true);
    Tap("btnBuyReward");
    h.Step(3);
    EXPECT_TRUE(Unit(AccessoryType::Shirt, 3).isPurchased);
    // Both taps asked for an ad, including the one that brought no reward.
    EXPECT_EQ(Requests("Show", AdsType::Rewarded, "buy_shop"), 2);
}

// Mended: tapping the still-framed cell after a tab change brings its buttons back.
TEST_F(ShopPanelTest, ATabChangeHidesTheButtonsAndTheFramedCellBringsThemBack) {
    gm->PlayerProfile->Gold = 1000;
    Shirts();
    Tap("Shirt/Items/2");
    ASSERT_TRUE(Showing(Shop().btnBuyGold));
    Tap("Tabs/Hat");
    EXPECT_FALSE(Showing(Shop().btnBuyGold));
    EXPECT_FALSE(ui.IsVisible(Path("Shirt")));
    EXPECT_TRUE(ui.IsVisible(Path("Hat")));
    // Coming back to the tab restores the frame around the cell but not its button; that takes
    // another tap.
    Shirts();
    EXPECT_FALSE(Showing(Shop().btnBuyGold));
    EXPECT_TRUE(ui.IsVisible(Path("Shirt/Items/2/select")));
    Tap("Shirt/Items/2");
    EXPECT_TRUE(Showing(Shop().btnBuyGold));
}

// Mended: equipping stores the outfit at once, so the worn item outlives a restart.
TEST_F(ShopPanelTest, EquippingWearsTheItemAndStoresTheOutfit) {
    // Granted directly so that tapping the cell offers to equip it instead of buying it.
    Unit(AccessoryType::Hat, 1).isPurchased = true;
    Tap("Tabs/Hat");
    Tap("Hat/Items/1");
    Tap("btnEquip");
    EXPECT_TRUE(Unit(AccessoryType::Hat, 1).isUsing);
    EXPECT_FALSE(Unit(AccessoryType::Hat, 0).isUsing);
    EXPECT_FALSE(Showing(Shop().btnEquip));
    EXPECT_EQ(Shop().ItemSelect(), nullptr);
    EXPECT_TRUE(ui.IsVisible(Path("Hat/Items/1/icon_using")));
    EXPECT_NE(
        engine::Prefs::GetString("Hat").find("\"ID\":1,\"Type\":2,\"isPurchased\":true,\"isUsing\":true"),
        std::string::npos);
}

TEST_F(ShopPanelTest, ClosingPutsTheBannerOnTopOnlyInTheHaven) {
    for (GameType type : {GameType::None, GameType::RezuvHaven}) {
        SCOPED_TRACE(std::string(EnumName(type)));
        Play(type);
        // Reopened for each mode, since the pass before has closed the shop; opening must put the
        // banner back at the bottom.
        Shop().SetInfo();
        h.StepSeconds(0.5);
        EXPECT_EQ(ads.script.LastCall("UpdateBannerPosition")->args[1], "BottomCenter");
        EXPECT_TRUE(gc->PlayerPreview->gameObject()->activeSelf());
        Tap("BackButton");
        EXPECT_EQ(ads.script.LastCall("UpdateBannerPosition")->args[1],
                  type == GameType::RezuvHaven ? "TopCenter" : "BottomCenter");
        // The banner and the preview change with the tap itself, while the panel gets half a
        // second to disappear.
        EXPECT_FALSE(gc->PlayerPreview->gameObject()->activeSelf());
        h.StepSeconds(0.5);
        EXPECT_FALSE(Shown(&Shop()));
    }
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "back_shop"), 2);
}

TEST_F(ShopPanelTest, EveryCatalogueItemHasItsCellAndASlotWithoutATabIsSkipped) {
    int cells = 0, catalogue = 0;
    for (const auto& [type, unit] : Shop().ShopItems())
        cells += static_cast<int>(unit.shopItems.size());
    for (const auto& [type, list] : gm->ShopData.shopdata)
        catalogue += static_cast<int>(list.size());
    EXPECT_EQ(cells, catalogue);
    EXPECT_EQ(ui.Text(Path("Shirt/Items/2/cupPoint")), "+20");
    // Only the panel loses its Skin entry. The catalogue still lists those items, so rebuilding
    // meets a type with no tab and has to log it and carry on.
    Shop().shopItems.erase(AccessoryType::Skin);
    Shop().BuildCells();
    EXPECT_TRUE(h.Logged("the catalogue's Skin items have no tab; skipped", engine::LogLevel::Error));
}

} // namespace
