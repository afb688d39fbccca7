/*
 * Exercises the shell's data assets at three levels: the authored files as a whole, deliberately
 * broken files, and the lookups on collections filled by hand. The first test brings up a complete
 * GameManager and reads the result through its public fields. The broken files go through
 * AssetFolder, which points AssetReader's static directory at a temporary folder for the length of
 * one test. The remaining tests skip loading and check what a lookup gives back, and what it logs,
 * when an entry is missing or listed twice. Each test creates its Harness first, because the logs
 * are read back through it.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/AssetReader.h"
#include "shell/datas/FlagDataCollection.h"
#include "shell/datas/GameConfig.h"
#include "shell/datas/ShopData.h"
#include "shell/datas/SpriteCollection.h"
#include "shell/player/Player.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace shell;

// The authored assets read without a single error, and hold what the game relies on. The pool's names
// are checked against the templates the shell registers.
TEST(DataAssets, AuthoredAssetsAreComplete) {
    engine::testing::Harness h;
    // Comes before the manager is made, because the shell's templates have to be registered by the
    // time the pool's names are compared with them.
    shell::SetUpWorld(h.world());
    GameManager& gm = *shelltest::MakeGameManager();
    // Covers what was logged up to this point, so world set-up and manager creation are both
    // included. Each offending line is printed with its text.
    for (const engine::LogLine& l : h.Logs())
        EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;

    // Mode values 0 to 9 are cast straight from the counter. A mode with a higher value would go
    // unchecked until this bound is raised.
    for (int t = 0; t < 10; ++t)
        EXPECT_TRUE(gm.GameConfig.playerConfigCollection.playerConfigsMode.count(static_cast<GameType>(t)))
            << t;
    EXPECT_TRUE(gm.GameConfig.lightingDataCollection.lightingData.count(GameType::None));
    EXPECT_EQ(gm.GameConfig.colors.size(), gm.GameConfig.colorNames.size());
    // With several names the random draw leaves out the last one, as
    // RandomPlayerNameNeverDrawsTheLastName shows.
    EXPECT_GE(gm.GameConfig.playerNames.size(), 2u);
    EXPECT_GE(gm.rawNameAI.nameAiCollections.size(), 30u); // the leaderboard's 30 bots
    for (int t = 0; t < kAccessoryTypeCount; ++t) {
        const auto* rows = gm.ShopData.GetShopData(static_cast<AccessoryType>(t));
        // Fatal on purpose: the rows are dereferenced next, and front() on an empty list is
        // undefined.
        ASSERT_NE(rows, nullptr) << t;
        ASSERT_FALSE(rows->empty());
        EXPECT_EQ(rows->front().ID, 0); // the free default item
        // Made anew for each slot, so two slots may use the same id. Within a slot, insert returns
        // false in second for an id already present, which points at the exact duplicate.
        std::set<int> ids;
        for (const auto& r : *rows)
            EXPECT_TRUE(ids.insert(r.ID).second) << "slot " << t << " id " << r.ID;
    }
    // The premium skin that the iOS switch forces exists.
    bool hasIosSkin = false;
    // Id 16 is the one VerifyProfileIOS sends in its OutFitChangeEvent, so the shop needs a
    // Premium row to match it.
    for (const auto& r : *gm.ShopData.GetShopData(AccessoryType::Premium))
        hasIosSkin = hasIosSkin || r.ID == 16;
    EXPECT_TRUE(hasIosSkin);
    // Every chase monster has a roster row, an icon and a silhouette.
    for (int m = 0; m < kMonsterTypeCount; ++m) {
        const auto type = static_cast<MonsterType>(m);
        EXPECT_NE(gm.rawMonsterData.Find(type), nullptr) << m;
        EXPECT_FALSE(gm.SpriteCollection.GetSprite(type).empty()) << m;
        // Tests only that the key exists, whereas the icon above must also be a non-empty name.
        EXPECT_TRUE(gm.SpriteCollection.UnKnownMonsterIcons.count(type)) << m;
    }
    EXPECT_EQ(gm.GameConfig.twConfig["listIndexScene"].size(), 4u);
}

namespace {

// An asset folder of its own for one test: files written here, the default folder restored after.
class AssetFolder {
public:
    // Members are initialised in declaration order, so dir_ exists and previous_ holds the old
    // folder before the body redirects the reader.
    AssetFolder() : previous_(AssetReader::Directory()) { AssetReader::SetDirectory(dir_.path()); }
    // The body runs before dir_ is destroyed, so the reader is never left pointing at a folder
    // that has gone. It also runs when an ASSERT ends the test early.
    ~AssetFolder() { AssetReader::SetDirectory(previous_); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before the next read. Writing the same name again replaces the file.
        std::ofstream(dir_.path() + "/" + name) << text;
    }

private:
    engine::testing::TempDir dir_;
    std::string previous_;
};

} // namespace

TEST(DataAssets, MissingOrMalformedAssetsAndFieldsNameFileAndField) {
    engine::testing::Harness h;
    AssetFolder folder;
    // One defect per field: "blue" is no colour, one name stands for three colours, a plain string
    // takes the place of a list, and ChaseConfig is left out. The first and third colours are
    // valid and show that both notations are accepted.
    folder.Write("game_config.json", R"({"colors": ["#FF0000", "blue", [0, 1, 0]], "colorNames": ["Red"],
                                        "playerNames": "Ann", "LMConfig": {}, "twConfig": {}})");
    // Skarrow has a maxHp of the wrong type and no speed, which gives two different errors for one
    // entry. Reading goes on after the first, so the unknown mode is reported as well.
    folder.Write("player_configs.json",
                 R"({"playerConfigsMode": {"Skarrow": {"maxHp": "lots"}, "Nowhere": {}}})");
    folder.Write("lighting.json", "{ not json");
    // One call reads all three files written above, and a broken one doesn't stop the others from
    // being read.
    const GameConfig c = GameConfig::Load();
    const char* errors[] = {
        "game_config.json: field 'colors[1]' is not a colour",
        "game_config.json: field 'colorNames' does not name every colour",
        "game_config.json: field 'playerNames' is not a list",
        "game_config.json: field 'ChaseConfig' is missing",
        "player_configs.json: field 'playerConfigsMode.Skarrow.maxHp' is not a number",
        "player_configs.json: field 'playerConfigsMode.Skarrow.speed' is missing",
        "player_configs.json: field 'playerConfigsMode.Nowhere' is not a mode name",
        "lighting.json: not valid JSON",
    };
    for (const char* text : errors)
        EXPECT_TRUE(h.Logged(text, engine::LogLevel::Error)) << text;
    // Defaults take the place of what is broken.
    ASSERT_EQ(c.colors.size(), 3u);
    EXPECT_EQ(c.colors[1].a, 1.f);
    EXPECT_TRUE(c.playerNames.empty());
    // An empty list must give an empty string, since there is nothing to draw from.
    EXPECT_EQ(c.GetRandomPlayerName(), "");
    EXPECT_FLOAT_EQ(c.playerConfigCollection.GetPlayerConfig(GameType::Skarrow).maxHp,
                    skarrow::PlayerConfig{}.maxHp);
    EXPECT_TRUE(c.lightingDataCollection.lightingData.empty());

    // A missing file: one error, the manager still comes up with an empty catalogue.
    const ShopData shop = ShopData::FromAsset(AssetReader::Open("shop_data.json").root());
    // This file was never written to the folder. The reader that Open returns still has a usable
    // root(), so FromAsset needs no check of its own.
    EXPECT_TRUE(h.Logged("shop_data.json: cannot read the asset", engine::LogLevel::Error));
    EXPECT_TRUE(shop.shopdata.empty());
}

TEST(DataAssets, RandomPlayerNameNeverDrawsTheLastName) {
    engine::testing::Harness h;
    GameConfig c;
    c.playerNames = {"A", "B", "C"};
    std::set<std::string> drawn;
    // If A and B are equally likely, 300 draws miss one of them with a chance of about 2 in 2^300,
    // so the exact set comparison below is stable.
    for (int i = 0; i < 300; ++i)
        drawn.insert(c.GetRandomPlayerName());
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B"}));
    // Leaving out the last name here would leave none, so a single name is returned as it is.
    c.playerNames = {"Solo"};
    EXPECT_EQ(c.GetRandomPlayerName(), "Solo");
}

TEST(DataAssets, PlayerConfigOfAModeWithoutAnEntryChangesNothing) {
    engine::testing::Harness h;
    PlayerConfigCollection c;
    // Speed and gravity are both changed because SetPlayerConfig applies them in two places: speed
    // on the player, gravity on the global physics.
    skarrow::PlayerConfig lava;
    lava.speed = 11;
    lava.gravity = -30;
    c.playerConfigsMode[GameType::LavaMode] = lava;
    auto* player = engine::GameObject::Create("p")->AddComponent<Fennick_reskin::Player>();
    // Gravity is global, so it gets a known value first. Otherwise "unchanged" could not be told
    // from whatever value was there before.
    engine::Physics::SetGravity({0, -9.81f, 0});

    // Skarrow has no entry: the player keeps its default config and gravity stays at -9.81.
    c.SetPlayerConfig(GameType::Skarrow, player);
    EXPECT_FLOAT_EQ(player->playerConfig.speed, skarrow::PlayerConfig{}.speed);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -9.81f);

    c.SetPlayerConfig(GameType::LavaMode, player);
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 11);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -30);
}

TEST(DataAssets, LightingOfAModeWithoutAnEntryIsReported) {
    engine::testing::Harness h;
    LightingDataCollection c;
    LightingData hub;
    // Every channel differs, so a swapped channel would show up in the blue value read at the end.
    hub.SkyColor = {0.2f, 0.4f, 0.6f, 1};
    c.lightingData[GameType::None] = hub;
    // Black gives a red of 0, which differs from the hub's 0.2 and so proves that the failed
    // lookup left the colour alone.
    engine::RenderSettings::SetAmbientSkyColor(engine::Color::black());

    c.SetLightingData(GameType::HideAndSeek);
    EXPECT_TRUE(h.Logged("not find skybox by GameType"));
    // Logs build up through the test, so this check for absence has to come before the call that
    // does set the skybox.
    EXPECT_FALSE(h.Logged("set Skybox"));
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientSkyColor().r, 0);

    c.SetLightingData(GameType::None);
    EXPECT_TRUE(h.Logged("set Skybox"));
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientSkyColor().b, 0.6f);
}

TEST(DataAssets, LookupsReportMissingEntries) {
    engine::testing::Harness h;
    SpriteCollection s;
    // Two rows share level 1, and the first one wins.
    s.colorRunImages = {{1, "run1"}, {1, "run1b"}};
    s.colorDropImages = {{2, "drop2"}};
    EXPECT_EQ(s.GetLevelImage(1, BlockMode::ColorRun), "run1");
    EXPECT_EQ(s.GetLevelImage(2, BlockMode::ColorDrop), "drop2");
    // An unsupported mode and an unknown level both give an empty name and a warning, but with
    // different texts, so the log tells them apart.
    EXPECT_EQ(s.GetLevelImage(1, BlockMode::none), "");
    EXPECT_TRUE(h.Logged("Unsupported BlockMode: none", engine::LogLevel::Warning));
    EXPECT_EQ(s.GetLevelImage(9, BlockMode::ColorRun), "");
    EXPECT_TRUE(h.Logged("No image data found for level 9", engine::LogLevel::Warning));

    FlagDataCollection f;
    f.rawFlagData.rawFlags = {{0, 0, "Chile", "flag_chile"}, {1, 1, "Chile", "flag_other"}};
    f.whiteFlag = "white";
    // Builds the lookup by country from the raw rows, so it has to run before GetCountryFlag. For
    // the repeated "Chile" the first row is kept and the second is reported as an error.
    f.GetData();
    EXPECT_EQ(f.GetCountryFlag("Chile"), "flag_chile");
    // An unknown country falls back to the white flag, not to an empty name.
    EXPECT_EQ(f.GetCountryFlag("Atlantis"), "white");
    EXPECT_TRUE(h.Logged("Flag of Chile is listed twice", engine::LogLevel::Error));
}
