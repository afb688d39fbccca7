// The course's side components that no scene carries: the texture skin shops and their stored keys, the
// rating popup's start counter, the camera widgets and the night sky past checkpoint 20.
#include "PrisonFixture.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/side/CameraWidgets.h"
#include "modes/prison/side/ItemShop.h"
#include "modes/prison/side/ShopPopups.h"
#include "modes/prison/side/SideWidgets.h"
#include "modes/prison/side/SkinShop.h"

#include "shell/Camera/TouchField.h"
#include "shell/manager/HubUi.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCameraCollider.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Prefs;

// Tests compare textures by pointer, so the content does not matter, but each call must return a
// new one.
std::shared_ptr<engine::Texture2D> Texture() {
    return std::make_shared<engine::Texture2D>(2, 2);
}

// The shops need only stored values and a material, so this fixture runs on the bare harness
// without the prison world. The shops under test write to the one shared material, and what it
// wears afterwards is the result. With three skins the valid indexes are 0 to 2.
class SkinShop : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::shared_ptr<engine::Texture2D> defaultTexture = Texture();
    std::vector<std::shared_ptr<engine::Texture2D>> skins{Texture(), Texture(), Texture()};
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();

    // A shop made with countSkin stored as `stored` (none when null), woken as a scene would wake it.
    prison::ItemShopControllerNew* Shop() {
        auto* go = engine::GameObject::Create("ItemShopControllerNew");
        // The object stays inactive while its fields are filled, because an active one would wake
        // as soon as the component is added and find no textures. Activating it at the end makes
        // the wake-up see them all.
        go->SetActive(false);
        auto* shop = go->AddComponent<prison::ItemShopControllerNew>();
        shop->defaultTextureMaterial = defaultTexture;
        shop->materialPlayer = material;
        shop->listTexture = skins;
        go->SetActive(true);
        return shop;
    }
};

TEST_F(SkinShop, StoredSkinDressesThePlayerAndBadIndexesFallBackToTheDefault) {
    // Stored 3 is one past the last skin and -1 is below the first. Both give countSkin 0 like a
    // stored 0, but with the default texture and not skins[0], so the texture and the log tell the
    // cases apart.
    struct Case {
        std::optional<int> stored;
        int countSkin;
        int texture; // index into skins, -1 the default
        bool logged;
    } cases[] = {{std::nullopt, 0, -1, false},
                 {0, 0, 0, false},
                 {2, 2, 2, false},
                 {3, 0, -1, true},
                 {-1, 0, -1, true}};
    for (const Case& c : cases) {
        // Stored values outlive the shop of the previous case. Without this the case with nothing
        // stored could still find an old index.
        Prefs::DeleteAll();
        h.ClearLogs();
        if (c.stored) Prefs::SetInt("countSkin", *c.stored);
        const prison::ItemShopControllerNew* shop = Shop();
        EXPECT_EQ(shop->countSkin, c.countSkin);
        EXPECT_EQ(material->mainTexture(), c.texture < 0 ? defaultTexture : skins[std::size_t(c.texture)]);
        EXPECT_EQ(h.Logged("has no texture", engine::LogLevel::Error), c.logged);
        // The fallback of -100 cannot be mistaken for a stored index, not even for the -1 case.
        if (c.stored) EXPECT_EQ(Prefs::GetInt("countSkin", -100), *c.stored) << "the stored value is kept";
    }
}

TEST_F(SkinShop, SavedSkinIsStoredAndReadBack) {
    prison::ItemShopControllerNew* shop = Shop();
    shop->SaveData(1);
    EXPECT_EQ(shop->countSkin, 1);
    EXPECT_EQ(Prefs::GetInt("countSkin"), 1);
    // A second shop is woken here and reads the key for itself. The material is checked after
    // that, so it shows the skin as loaded.
    EXPECT_EQ(Shop()->countSkin, 1);
    EXPECT_EQ(material->mainTexture(), skins[1]);
}

TEST_F(SkinShop, ItemStatesAreStoredPerItemAndLoggedByName) {
    auto* go = engine::GameObject::Create("item");
    auto* item = go->AddComponent<prison::ItemShopNew>();
    item->id = 7;
    item->itemState = prison::ItemShopNew::ItemState::reward;
    item->SaveData();
    // The state is stored as its number, so reward must stay 2 for values already stored to keep
    // their meaning.
    EXPECT_EQ(Prefs::GetInt("ItemShop_7", -1), 2);
    EXPECT_TRUE(h.Logged("ItemShop_7 = reward"));

    // The key is built from the id alone, so another object with id 7 reads what the first one
    // saved.
    auto* other = engine::GameObject::Create("item2")->AddComponent<prison::ItemShopNew>();
    other->id = 7;
    other->LoadItemState();
    EXPECT_EQ(other->itemState, prison::ItemShopNew::ItemState::reward);
    EXPECT_TRUE(h.Logged("Loaded ItemShop_7 = reward"));

    Prefs::SetInt("ItemShop_7", 9);
    // The state is moved off reward before the bad load, so an ignored value (unequip stays)
    // differs from the one loaded earlier.
    other->itemState = prison::ItemShopNew::ItemState::unequip;
    other->LoadItemState();
    EXPECT_EQ(other->itemState, prison::ItemShopNew::ItemState::unequip) << "a bad stored state is ignored";
    EXPECT_TRUE(h.Logged("is no item state", engine::LogLevel::Error));

    // The select effect follows the preview only for an item with a select image.
    other->effectSelect = engine::GameObject::Create("effect");
    other->effectSelect->SetActive(false);
    // With no select image yet, the effect must stay hidden. The image is the only thing changed
    // before the second Preview.
    other->Preview();
    EXPECT_FALSE(other->effectSelect->activeSelf());
    other->imgSelect = Texture();
    other->Preview();
    EXPECT_TRUE(other->effectSelect->activeSelf());
}

TEST_F(SkinShop, OlderShopKeepsTypesUnderTypeKeysAndShowsOneButton) {
    namespace F = prison::Fennick_reskin;
    using Type = F::ItemShop::ItemType;
    auto* item = engine::GameObject::Create("ItemShop")->AddComponent<F::ItemShop>();
    item->id = 3;
    const auto button = [&](const char* name) {
        return engine::UIFactory::CreateButton(name, item->transform(), name);
    };
    item->btnBuy = button("buy");
    item->btnReward = button("reward");
    item->btnEquip = button("equip");
    item->btnUnequip = button("unequip");
    // An item's button offers the next action, not its state: an equipped item shows "unequip" and
    // an unequipped one "equip". The table is therefore crossed for those two types.
    struct Case {
        Type type;
        engine::Button* shown; // null: none
    } cases[] = {{Type::none, nullptr},
                 {Type::buy, item->btnBuy.get()},
                 {Type::reward, item->btnReward.get()},
                 {Type::equip, item->btnUnequip.get()},
                 {Type::unequip, item->btnEquip.get()}};
    for (const Case& c : cases) {
        item->itemType = c.type;
        item->SaveItem();
        // The type is wiped between saving and loading, so the value checked next can only have
        // come from storage.
        item->itemType = Type::none;
        item->LoadItem();
        EXPECT_EQ(item->itemType, c.type);
        // These items store under "type_" plus the id, apart from the "ItemShop_" keys, so equal
        // ids in the two shops do not collide.
        EXPECT_EQ(Prefs::GetInt("type_3", -1), int(c.type));
        // Comparing each button with the expected one covers all four at once; for the null case
        // none may be active.
        for (auto* b :
             {item->btnBuy.get(), item->btnReward.get(), item->btnEquip.get(), item->btnUnequip.get()})
            EXPECT_EQ(b->gameObject()->activeSelf(), b == c.shown) << b->gameObject()->name;
    }
}

TEST_F(SkinShop, FirstEquippedItemDressesTheMaterial) {
    namespace F = prison::Fennick_reskin;
    using Type = F::ItemShop::ItemType;
    auto* controller =
        engine::GameObject::Create("ItemShopController")->AddComponent<F::ItemShopController>();
    controller->defaultTexture = defaultTexture;
    controller->material = material;
    // Ids 10, 11 and 12: the first is only for sale and the other two are both equipped. The one
    // earlier in the list must win, so 11 dresses the material with skins[1].
    const Type types[] = {Type::buy, Type::equip, Type::equip};
    for (int i = 0; i < 3; ++i) {
        auto* item = engine::GameObject::Create("item")->AddComponent<F::ItemShop>();
        item->id = 10 + i;
        item->itemType = types[i];
        item->materialTexture = skins[std::size_t(i)];
        controller->itemShop.emplace_back(item);
    }
    controller->CheckItemShopEquip();
    EXPECT_EQ(material->mainTexture(), skins[1]);
    EXPECT_TRUE(h.Logged("Equip Item: 11"));
    EXPECT_FALSE(h.Logged("Equip Item: 12")) << "the walk stops at the first";

    for (const auto& item : controller->itemShop)
        item->itemType = Type::unequip;
    // The material still wears skins[1] from the walk before, so the default has to be put on
    // actively and not merely left alone.
    controller->CheckItemShopEquip();
    EXPECT_EQ(material->mainTexture(), defaultTexture) << "nothing equipped: the default";
}

// These widgets need a canvas, the touch field and the game's configuration, so the tests run in
// the whole prison world. The widgets are still added by hand.
class SideWidgets : public prisontest::PrisonWorld {
protected:
    // The canvas is reached through a widget that already sits on it, so new panels land beside
    // the course's own.
    engine::Transform* Canvas() const { return Ui().buttonController->transform()->parent(); }
    // A fresh panel with five stars, index 0 the first. The start counter lives in storage and not
    // in the panel, so each new panel stands for another start of the game.
    prison::Fennick_reskin::RatingPanel* Rating() {
        engine::GameObject* go = shell::HubUi::MakePanel("RatingPanel", Canvas(), {});
        auto* panel = go->AddComponent<prison::Fennick_reskin::RatingPanel>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* star = engine::GameObject::Create("star");
            star->transform()->SetParent(go->transform(), false);
            panel->stars.emplace_back(star);
        }
        return panel;
    }
};

TEST_F(SideWidgets, RatingPopupOpensOnTheSecondStartOnly) {
    for (int start = 1; start <= 4; ++start) {
        prison::Fennick_reskin::RatingPanel* panel = Rating();
        h.StepSeconds(0.05);
        // At 0.05 s the counter still holds the previous start's number, or the -100 that stands
        // for no stored value on the first. By 0.35 s it has gone up by one.
        EXPECT_EQ(Stored("rate"), start == 1 ? -100 : start - 1) << "counted after 0.1 s";
        h.StepSeconds(0.3);
        EXPECT_EQ(panel->count, start);
        EXPECT_EQ(Stored("rate"), start);
        EXPECT_EQ(panel->IsVisible(), start == 2) << "start " << start;
        for (const auto& star : panel->stars)
            EXPECT_FALSE(star->activeSelf());
        if (start == 2) {
            // Four stars light up to index 3 and leave index 4 dark. The choice also closes the
            // popup, which must be hidden within the second.
            panel->FourStar();
            EXPECT_EQ(panel->stars[3]->activeSelf(), true);
            EXPECT_EQ(panel->stars[4]->activeSelf(), false);
            h.StepSeconds(1);
            EXPECT_FALSE(panel->IsVisible());
        }
        // The old panel is removed before the next is made, so only one panel counts each start.
        engine::Object::Destroy(panel->gameObject());
        h.Step(1);
    }
}

TEST_F(SideWidgets, ShopPopupOpensOnceUntilClosed) {
    engine::GameObject* go = shell::HubUi::MakePanel("ShopUi", Canvas(), {});
    auto* shop = go->AddComponent<prison::ShopUi>();
    // The button is assigned before the first step, and invoking its click below is how the popup
    // is closed.
    shop->btnClose = engine::UIFactory::CreateButton("btnClose", go->transform(), "Close");
    h.Step(1);
    shop->SetInfo();
    h.StepSeconds(0.5);
    EXPECT_TRUE(shop->IsVisible());
    // The flag stands while the popup is open, and closing must lower it too, or the shop would
    // still count as open.
    EXPECT_TRUE(shop->isTrigger);
    shop->btnClose->onClick.Invoke();
    h.StepSeconds(0.5);
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_FALSE(shop->isTrigger);
}

TEST_F(SideWidgets, CameraWidgetsFollowTheConfigurationAndTheDrag) {
    Enter(0);
    auto gm = prison::Fennick_reskin::GameManager::Instance();
    ASSERT_TRUE(gm);
    shell::TouchField* touch = Ui().touchField.get();
    ASSERT_NE(touch, nullptr);
    for (const auto type :
         {prison::Fennick_reskin::CamType::Manual, prison::Fennick_reskin::CamType::Cinemacine}) {
        // The camera type is set before the widget exists, because the widget switches its camera
        // and collider on or off when it starts.
        gm->GameConfig.CameraType = type;
        engine::GameObject* go = engine::GameObject::Create("Cinetouch");
        auto* cam = go->AddComponent<engine::FreeLookCamera>();
        auto* avoid = go->AddComponent<engine::VirtualCameraCollider>();
        auto* widget = go->AddComponent<prison::Cinetouch>();
        widget->cineCam = cam;
        widget->cineCollider = avoid;
        widget->touchField = touch;
        h.Step(1);
        const bool orbit = type == prison::Fennick_reskin::CamType::Cinemacine;
        EXPECT_EQ(cam->enabled(), orbit);
        EXPECT_EQ(avoid->enabled(), orbit);
        // The axes are read after the step and just before the drag, so only the single Update
        // called by hand counts in the difference.
        const float x = cam->xAxis.value, y = cam->yAxis.value;
        touch->TouchDist = {10, -0.5f};
        widget->Update();
        const float dt = engine::Time::deltaTime();
        // x: 10 px * 200 * 2 * dt; y: -0.5 * 2 * dt.
        EXPECT_NEAR(cam->xAxis.value - x, orbit ? 4000 * dt : 0, 1e-3);
        EXPECT_NEAR(cam->yAxis.value - y, orbit ? -dt : 0, 1e-5);
        engine::Object::Destroy(go);
        h.Step(1);
    }

    auto* controller = engine::GameObject::Create("CameraController")
                           ->AddComponent<prison::Fennick_reskin::CameraController>();
    controller->touchField = touch;
    controller->cameraRoot = engine::GameObject::Create("root");
    controller->sensivity = 0.5f;
    controller->minX = -30;
    controller->maxX = 40;
    // At sensitivity 0.5 the drag gives 20 * 0.5 = 10 of yaw and 100 * 0.5 = 50 of pitch, which is
    // cut to 40. minX and maxX limit the turn about the x axis, the one driven by vertical drag.
    touch->TouchDist = {20, 100};
    controller->Update();
    EXPECT_FLOAT_EQ(controller->xInput, 10);
    EXPECT_FLOAT_EQ(controller->yInput, 40) << "pitch held at maxX";
    const engine::Vector3 e = engine::EulerAngles(controller->cameraRoot->transform()->rotation());
    EXPECT_NEAR(e.x, 40, 1e-3);
    EXPECT_NEAR(e.y, 10, 1e-3);
}

TEST_F(SideWidgets, NightSkyOnlyPastCheckpointTwenty) {
    Enter(0);
    auto gm = prison::Fennick_reskin::GameManager::Instance();
    ASSERT_TRUE(gm && gm->GameConfig.skyNight);
    // The limit is strict: 20 keeps the day sky and 21 is the first value to change it.
    for (const int saved : {20, 21}) {
        // Each pass sets a new day material, so the pointer comparison shows whether the sky was
        // left alone, whatever the previous pass set.
        const auto day = std::make_shared<engine::Material>("Skybox/Procedural");
        engine::RenderSettings::SetSkybox(day);
        gm->PlayerProfile()->RezuvPrisonProfile.checkPoint = saved;
        gm->GameConfig.ChangeSkyNight();
        EXPECT_EQ(engine::RenderSettings::skybox(), saved > 20 ? gm->GameConfig.skyNight : day) << saved;
    }
}

TEST_F(SideWidgets, CoinLabelAndTheStartScreensMissingScene) {
    Enter(0);
    prison::Fennick_reskin::GameManager::Instance()->coinData.coinTotal = 125;
    auto* coin = engine::GameObject::Create("CoinUi")->AddComponent<prison::CoinUi>();
    coin->txtCoin = engine::UIFactory::CreateText("txtCoin", Canvas(), "");
    // The label is created empty, so the number must be filled in by the widget within this step.
    h.Step(1);
    EXPECT_EQ(coin->txtCoin->text(), "125");

    // "gameplay" is no scene of the game: the load is refused and the course stays.
    auto* home = engine::GameObject::Create("HomePanel")->AddComponent<prison::Fennick_reskin::HomePanel>();
    home->StartButton = engine::UIFactory::CreateButton("StartButton", Canvas(), "Start");
    h.Step(1);
    home->StartButton->onClick.Invoke();
    h.Step(2);
    EXPECT_TRUE(h.Logged("gameplay", engine::LogLevel::Error));
    EXPECT_TRUE(prison::RezuvPrisonController::Instance());
}

} // namespace
