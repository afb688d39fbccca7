/*
 * Checks the hub interface that is built when the home scene loads: where the shell's panels sit,
 * that registered builders run in field order, and how counters, notices and cup rewards respond
 * afterwards. The fixture sets up a world with fake network and ad services and a game manager
 * that survives scene loads, but leaves the loading to Load(), so a test can set gold or network
 * state first. Tests then raise events or click by object path, step time and read the interface
 * back.
 */
#include "../ShellTestWorld.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/game_event/AddCupEvent.h"
#include "shell/game_event/AddGoldEvent.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/CommingSoonPanel.h"
#include "shell/ui/InternetCheckPanel.h"
#include "shell/ui/LeaderBoardManager.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/LoadingInGame.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdRequestLog.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/network/FakeNetworkService.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace shell;
using engine::GameObject;

namespace {

// A mode's builder as modes write them, registered from a static initialiser. Every panel field has its
// mode's builder now, so these two take the seekers' and hiders' name lists (no builder of their own) and
// each makes a panel of its field's name.
std::vector<std::string> g_built;
// Runs during static initialisation, ahead of the registration below, although nameHider comes
// later in field order; a build in registration order would therefore show up as the wrong order.
// The bool exists so that the call can be an initialiser, and a test checks it. g_built fills only
// when an interface is built.
const bool registeredLate = HubUi::Register("nameHider", [](UIManager&, engine::Transform* canvas) {
    g_built.push_back("nameHider");
    HubUi::MakePanel("nameHider", canvas, {UiOrder::kEndPanel})->AddComponent<framework::BaseUI>();
});
const bool registeredEarly = HubUi::Register("nameSeeker", [](UIManager&, engine::Transform* canvas) {
    g_built.push_back("nameSeeker");
    HubUi::MakePanel("nameSeeker", canvas, {UiOrder::kModeHud})->AddComponent<framework::BaseUI>();
});

// The hub's interface over a game manager as the boot leaves it.
class RegistryTest : public ::testing::Test {
protected:
    // Members are built in the order declared: the harness first, then the fake services, then the
    // driver that refers to the harness. Destruction runs the other way, so the harness goes last.
    engine::testing::Harness h;
    engine::FakeNetworkService& network =
        engine::Services::Install(std::make_unique<engine::FakeNetworkService>());
    engine::FakeAdsService& ads = engine::Services::Install(std::make_unique<engine::FakeAdsService>());
    engine::testing::UiDriver ui{h};
    GameManager* gm = nullptr;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        gm = shelltest::MakeGameManager();
        // Keeps the manager alive when Load() brings in the home scene.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
    }
    UIManager& Load() {
        h.LoadScene(BuildConstants::Scenes::home);
        h.Step(1);
        return *UIManager::Instance();
    }
    std::string Text(std::string_view path) const { return ui.Text(path); }
};

TEST_F(RegistryTest, EveryShellPanelSitsAtItsFieldPathOnItsGroupsOrder) {
    UIManager& m = Load();
    // Adding or removing a field changes this number, so the two have to be updated together.
    EXPECT_EQ(UIManager::FieldNames().size(), 56u);
    // path is the field's name, odd spellings included, since a panel's object is named after its
    // field. visible is the state one frame after loading, when just the home panel, the gold bar
    // and the cup counter are up.
    struct Case {
        const char* path;
        int order;
        bool visible;
    };
    const Case cases[] = {
        {"RatingPanel", UiOrder::kPrompt, false},
        {"IdleInterPanel", UiOrder::kPrompt, false},
        {"HomePanel", UiOrder::kHub, true},
        {"BarPanel", UiOrder::kCounter, true},
        {"BarRezuvHavenPanel", UiOrder::kCounter, false},
        {"WinPanel", UiOrder::kEndPanel, false},
        {"LosePanel", UiOrder::kEndPanel, false},
        {"RevivePanel", UiOrder::kEndPanel, false},
        {"LeaderBoardPanel", UiOrder::kScreen, false},
        {"AdsBreakPanel", UiOrder::kPrompt, false},
        {"ShopPanel", UiOrder::kScreen, false},
        {"SettingPanel", UiOrder::kScreen, false},
        {"LoadingInGame", UiOrder::kLoading, false},
        {"CommingSoonPanel", UiOrder::kScreen, false},
        {"flyInCoinAttaction", UiOrder::kFlyIn, false},
        {"flyInCoinAttaction_haven", UiOrder::kFlyIn, false},
        {"flyInCupAttactionn", UiOrder::kFlyIn, false},
        {"CupPanel", UiOrder::kCounter, true},
        {"InternetCheckPanel", UiOrder::kNoInternet, false},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("UI/Canvas/") + c.path;
        GameObject* go = ui.Find(path);
        ASSERT_NE(go, nullptr) << path;
        EXPECT_EQ(go->GetComponent<engine::Canvas>()->sortingOrder(), c.order) << path;
        EXPECT_EQ(ui.IsVisible(path), c.visible) << path;
    }
    EXPECT_EQ(m.BarPanel->gameObject(), ui.Find("UI/Canvas/BarPanel"));
    // The field must hold the haven's derived bar, which a check by path can't tell.
    EXPECT_NE(dynamic_cast<BarPanelCrarfHaven*>(m.BarRezuvHavenPanel.get()), nullptr);
    EXPECT_EQ(m.LoadingInGame->gameObject(), ui.Find("UI/Canvas/LoadingInGame"));
}

TEST_F(RegistryTest, ModeBuildersRunAfterTheShellPanelsInFieldOrder) {
    ASSERT_TRUE(registeredLate && registeredEarly);
    // Other tests in the same process also load the interface and append here, so the list is
    // emptied just before this load.
    g_built.clear();
    UIManager& m = Load();
    EXPECT_EQ(g_built, (std::vector<std::string>{"nameSeeker", "nameHider"}));
    for (const char* name : {"UI/Canvas/nameSeeker", "UI/Canvas/nameHider"})
        EXPECT_TRUE(ui.Find(name)) << name;
    // The haven's own builder fills its field.
    ASSERT_TRUE(m.uiCarMove);
    EXPECT_EQ(m.uiCarMove->gameObject()->name, "uiCarMove");
    // A wrong name is caught at registration: false comes back and the logged error names it.
    EXPECT_FALSE(HubUi::Register("noSuchField", [](UIManager&, engine::Transform*) {}));
    EXPECT_TRUE(h.Logged("\"noSuchField\" is no UIManager field", engine::LogLevel::Error));
}

TEST_F(RegistryTest, AGoldChangeShowsTheHeldGoldOnBothCountersNotTheAmount) {
    gm->PlayerProfile->Gold = 1250;
    Load();
    AddGoldEvent e;
    // The event's amount must not reach the text: with 1250 held and 50 in the event, both
    // counters read 1250, not 50 or 1300.
    e.gold = 50;
    framework::EventManager::Instance().Raise(e);
    EXPECT_EQ(Text("UI/Canvas/BarPanel/txGold"), "1250");
    // This bar is hidden after loading, yet its text has to follow as well.
    EXPECT_EQ(UIManager::Instance()->BarRezuvHavenPanel->txGold->text(), "1250");
}

// Pulses of 0.2 s out and 0.2 s back: the second, 0.1 s into the first, captures the colour halfway to
// green and ends on it; the text then shows the rank stored after both.
TEST_F(RegistryTest, ASecondCupPulseEndsOnTheColourItCaptured) {
    Load();
    engine::Text* tx = UIManager::Instance()
                           ->gameObject()
                           ->transform()
                           ->Find("Canvas/CupPanel/txGold")
                           ->gameObject()
                           ->GetComponent<engine::Text>();
    const engine::Color start = tx->color();
    AddCupEvent e;
    framework::EventManager::Instance().Raise(e);
    // Halfway through the 0.2 s out phase. If the text began white and the green had no red, red
    // would be about 0.5 here, and that is the colour the second pulse comes back to.
    h.StepSeconds(0.1);
    const engine::Color captured = tx->color();
    EXPECT_LT(captured.r, start.r);
    EXPECT_GT(captured.r, 0.f);
    framework::EventManager::Instance().Raise(e);
    engine::Prefs::SetInt(GameManager::kRankKey, 770);
    // The second pulse takes 0.4 s, so both are over by the end of this wait.
    h.StepSeconds(0.6);
    EXPECT_NEAR(tx->color().r, captured.r, 1e-3);
    EXPECT_NEAR(tx->color().g, captured.g, 1e-3);
    EXPECT_FLOAT_EQ(tx->transform()->localScale().x, 1.f);
    EXPECT_EQ(tx->text(), "#770");
}

TEST_F(RegistryTest, TheNoInternetNoticeFollowsTheNetwork) {
    // Set before loading, so the notice has to come from the state found at the start, with no
    // change to react to.
    network.value = engine::NetworkReachability::NotReachable;
    Load();
    h.Step(1);
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/InternetCheckPanel"));
    network.value = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    // Hiding gets 0.5 s to finish, while showing again is expected within two frames.
    h.StepSeconds(0.5);
    EXPECT_FALSE(ui.IsVisible("UI/Canvas/InternetCheckPanel"));
    network.value = engine::NetworkReachability::NotReachable;
    h.Step(2);
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/InternetCheckPanel"));
}

// The out-animation fades, so its first frame already takes the panel out of hit tests.
TEST_F(RegistryTest, ASecondTapOnAClosingNoticeReachesNothing) {
    engine::Instantiate(framework::AdManager::kTemplateName);
    UIManager& m = Load();
    m.CommingSoonPanel->Show();
    h.StepSeconds(0.5);
    ASSERT_TRUE(ui.Click("UI/Canvas/CommingSoonPanel/card/OnHide"));
    EXPECT_FALSE(ui.Click("UI/Canvas/CommingSoonPanel/card/OnHide"));
    // Closing this notice asks for an ad under its placement, so the number of entries tells how
    // many taps got through.
    int requests = 0;
    for (const framework::AdRequestLog::Entry& r : framework::AdRequestLog::Entries())
        requests += r.placement == CommingSoonPanel::kPlacement;
    EXPECT_EQ(requests, 1);
}

// The cups are booked after their fly-in, through the leaderboard, which ranks them.
TEST_F(RegistryTest, ACupRewardGoesThroughTheLeaderboard) {
    UIManager& m = Load();
    ASSERT_TRUE(m.LeaderBoardPanel->leaderboardManager);
    gm->AddCupFx(15);
    // Nothing is added while the cups are in flight; the profile still reads 0 right after the
    // call.
    EXPECT_EQ(gm->PlayerProfile->CupPoint, 0);
    h.StepSeconds(2.5);
    EXPECT_EQ(gm->PlayerProfile->CupPoint, 15);
    EXPECT_EQ(gm->GetRank(), 900);
    EXPECT_EQ(m.LeaderBoardPanel->leaderboardManager->leaderboardEntries.size(), 31u);
    // The counter shows the new rank at the end of its 0.4 s pulse, so this wait comes on top of
    // the fly-in.
    h.StepSeconds(0.5);
    EXPECT_EQ(Text("UI/Canvas/CupPanel/txGold"), "#900");
}

TEST_F(RegistryTest, ResetAllBoosterResetsEveryListedButton) {
    UIManager& m = Load();
    m.ResetAllBooster(); // an empty list
    auto* a = GameObject::Create("a")->AddComponent<Fennick_reskin::BtnBooster>();
    auto* b = GameObject::Create("b")->AddComponent<Fennick_reskin::BtnBooster>();
    a->use = b->use = true;
    // With two buttons listed, a reset that stopped at the first would leave b in use.
    m.listBtnBooster = {a, b};
    m.ResetAllBooster();
    EXPECT_FALSE(a->use);
    EXPECT_FALSE(b->use);
}

} // namespace
