/*
 * Dresses the player through the shop profile or straight through the outfit component, then reads
 * back what shows: active body, active accessory objects and tints. Items equipped before
 * MakePlayer test how a new player is dressed; items equipped later test how a standing one
 * follows the shop. The remaining tests watch the order of notices, the handling of indexes with
 * no item, and whether allies and the preview model stay apart from the player.
 */
#include "tests/shell/player/PlayerWorld.h"

#include "shell/content/ShellTemplates.h"
#include "shell/game_event/OutFitPreviewEvent.h"
#include "shell/player/AllyOutFit.h"

#include "framework/core/EventManager.h"

#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

using namespace playertest;

namespace {

// The fixture has the same name as the component under test, so the component is written with its
// namespace throughout.
class PlayerOutFit : public PlayerWorld {
protected:
    ShopProfile& Shop() { return manager->PlayerProfile->ShopProfile; }
    // Goes through the shop profile, as a purchase would, and never touches the outfit itself. The
    // profile is dereferenced unchecked, so the type and id must exist in it.
    void Wear(AccessoryType type, int id) { Shop().Equip(*Shop().GetProfile(type, id)); }
    Fennick_reskin::PlayerOutFit* OutFit() const { return player->plyaerOutFit.get(); }
    // Collects every active body in ascending order, so comparing with {3} also proves that the
    // other bodies are off.
    std::vector<int> ShownBodies() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < OutFit()->anim.size(); ++i)
            if (OutFit()->anim[i]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // An empty result means that no object of the slot is active, which differs from {0}, where
    // item 0 shows. The slot must have a view, since at() throws otherwise.
    std::vector<int> Shown(AccessoryType type) const {
        std::vector<int> shown;
        const auto& skins = OutFit()->_unitViews.at(type).skins;
        for (std::size_t i = 0; i < skins.size(); ++i)
            if (skins[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // The id serves as the position in the slot's catalogue list, and one past its end throws.
    engine::Color Catalogue(AccessoryType type, int id) const {
        return manager->ShopData.GetShopData(type)->at(static_cast<std::size_t>(id)).Color;
    }
    // Reads the figure of body 0 only, so a tint put on another body would go unnoticed here.
    static engine::CharacterFigure* Figure(const Fennick_reskin::PlayerOutFit& o) {
        return o.anim[0]->gameObject()->GetComponent<engine::CharacterFigure>();
    }
};

TEST_F(PlayerOutFit, APremiumOutfitShowsItsBodyOnlyAndLeavesTheSlotsUndressed) {
    Wear(AccessoryType::Hair, 2);
    Wear(AccessoryType::Premium, 3);
    MakePlayer();
    EXPECT_EQ(ShownBodies(), std::vector<int>{3});
    EXPECT_EQ(OutFit()->animatorCur, OutFit()->anim[3]);
    // Hair 2 is still equipped in the shop, yet nothing of the slot shows: the premium body hides
    // the item without taking it off in the profile.
    EXPECT_TRUE(Shown(AccessoryType::Hair).empty());
    EXPECT_TRUE(Shown(AccessoryType::Hat).empty());

    // A normal item (here a hat, which puts the normal body back on) returns to body 0.
    Wear(AccessoryType::Hat, 1);
    EXPECT_EQ(ShownBodies(), std::vector<int>{0});
    EXPECT_EQ(Shown(AccessoryType::Hat), std::vector<int>{1});
}

TEST_F(PlayerOutFit, WithoutAPremiumOutfitEverySlotIsDressedOnBodyZero) {
    Wear(AccessoryType::Hair, 2);
    Wear(AccessoryType::Bag, 4);
    Wear(AccessoryType::Shirt, 3);
    Wear(AccessoryType::Face, 1);
    MakePlayer();
    EXPECT_EQ(ShownBodies(), std::vector<int>{0});
    EXPECT_EQ(Shown(AccessoryType::Hair), std::vector<int>{2});
    EXPECT_EQ(Shown(AccessoryType::Bag), std::vector<int>{4});
    // No hat was equipped in this test, and the slot still shows its item 0 rather than nothing.
    EXPECT_EQ(Shown(AccessoryType::Hat), std::vector<int>{0});
    EXPECT_EQ(Figure(*OutFit())->colors.shirt, Catalogue(AccessoryType::Shirt, 3));
    // The face tint sits on the slot's own renderer, whereas the shirt's is a colour of the
    // figure, hence the two ways of reading.
    const auto& face = OutFit()->_unitViews.at(AccessoryType::Face).marterial;
    EXPECT_EQ(face->material()->color(), Catalogue(AccessoryType::Face, 1));
}

// A premium body is told to its followers before the skeleton notice; a normal slot the other way round.
TEST_F(PlayerOutFit, NoticeOrderByKindOfSlot) {
    MakePlayer();
    std::vector<std::string> heard;
    // The listeners join after MakePlayer, so the notices of the first dressing are not in the
    // list: the first pair belongs to the premium call, the second to the shirt.
    OutFit()->onChangeAnimator.AddListener([&](engine::Animator*) { heard.push_back("animator"); });
    OutFit()->onSkeleton.AddListener([&] { heard.push_back("skeleton"); });
    OutFit()->SetAnimator(AccessoryType::Premium, 2);
    OutFit()->SetAnimator(AccessoryType::Shirt, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"animator", "skeleton", "skeleton", "animator"}));
}

// How one item index shows, by slot: objects for hair, hats and bags; tints for the rest; an index the
// body has no item for is skipped and logged.
TEST_F(PlayerOutFit, SetSkinBySlotKind) {
    MakePlayer();
    const auto& views = OutFit()->_unitViews;
    views.at(AccessoryType::Hair).SetSkin(AccessoryType::Hair, 5);
    EXPECT_EQ(Shown(AccessoryType::Hair), std::vector<int>{5});
    views.at(AccessoryType::Skin).SetSkin(AccessoryType::Skin, 2);
    EXPECT_EQ(Figure(*OutFit())->colors.skin, Catalogue(AccessoryType::Skin, 2));
    views.at(AccessoryType::Trousers).SetSkin(AccessoryType::Trousers, 4);
    EXPECT_EQ(Figure(*OutFit())->colors.trousers, Catalogue(AccessoryType::Trousers, 4));

    views.at(AccessoryType::Hair).SetSkin(AccessoryType::Hair, 99);
    views.at(AccessoryType::Shirt).SetSkin(AccessoryType::Shirt, -1);
    // Hair 5 survives the refused 99, so the index must be checked before the current object is
    // switched off.
    EXPECT_EQ(Shown(AccessoryType::Hair), std::vector<int>{5});
    EXPECT_EQ(h.CountLogged("is not on this body"), 2);

    // A premium id without a body is worn as the normal body.
    OutFit()->SetAnimator(AccessoryType::Premium, 40);
    EXPECT_EQ(ShownBodies(), std::vector<int>{0});
    EXPECT_TRUE(h.Logged("premium outfit 40 has no body", engine::LogLevel::Warning));
}

// Allies dress in their own copies: two allies differ, and the player keeps its own colours.
TEST_F(PlayerOutFit, AlliesDifferFromEachOtherAndFromThePlayer) {
    MakePlayer();
    // Taken before any ally exists, to be compared once both have been dressed.
    const engine::Color playerShirt = Figure(*OutFit())->colors.shirt;
    std::vector<Fennick_reskin::PlayerOutFit*> allies;
    for (int i = 0; i < 2; ++i) {
        auto* outFit =
            engine::Instantiate(kPlayerPreviewTemplate)->GetComponent<Fennick_reskin::PlayerOutFit>();
        outFit->charactorType = CharactorType::Ally;
        // The allies get ids 1 and 2. If they shared a figure or a material, the second would
        // repaint the first and both would read the same colour.
        outFit->SetAllyOutFit(AccessoryType::Shirt, i + 1);
        outFit->SetAllyOutFit(AccessoryType::Face, i + 1);
        allies.push_back(outFit);
    }
    EXPECT_NE(Figure(*allies[0])->colors.shirt, Figure(*allies[1])->colors.shirt);
    const auto face = [](Fennick_reskin::PlayerOutFit* o) {
        return o->_unitViews.at(AccessoryType::Face).marterial->material()->color();
    };
    EXPECT_NE(face(allies[0]), face(allies[1]));
    EXPECT_EQ(Figure(*OutFit())->colors.shirt, playerShirt);

    // A slot without catalogue items gives item 0.
    manager->ShopData.shopdata.erase(AccessoryType::Bag);
    EXPECT_EQ(AllyOutFit::RandomOutFit(AccessoryType::Bag), 0);
    // The draw is random, so twenty tries only sample the range 0 to 7; they do not prove that
    // each hat can come up.
    for (int i = 0; i < 20; ++i) {
        const int hat = AllyOutFit::RandomOutFit(AccessoryType::Hat);
        EXPECT_TRUE(hat >= 0 && hat < 8) << hat;
    }
}

// Only the shop's preview model tries on previews.
TEST_F(PlayerOutFit, OnlyThePreviewModelFollowsPreviews) {
    MakePlayer();
    auto* preview = engine::Instantiate(kPlayerPreviewTemplate)->GetComponent<PlayerPreview>();
    h.Step();
    OutFitPreviewEvent tryOn(AccessoryType::Hair, 3);
    framework::EventManager::Instance().Raise(tryOn);
    // Either state will do for the player's hair, bare or item 0; what matters is that item 3 was
    // not tried on.
    EXPECT_TRUE(Shown(AccessoryType::Hair).empty() || Shown(AccessoryType::Hair) == std::vector<int>{0});
    const auto& hair = preview->playerOutFit->_unitViews.at(AccessoryType::Hair).skins;
    EXPECT_TRUE(hair[3]->activeSelf());
    preview->Close();
    EXPECT_FALSE(preview->gameObject()->activeSelf());
    // Item 3 was only previewed and never equipped, so dressing again from the profile drops it.
    preview->SetInfo();
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_FALSE(hair[3]->activeSelf()) << "back to what is worn";
}

} // namespace
