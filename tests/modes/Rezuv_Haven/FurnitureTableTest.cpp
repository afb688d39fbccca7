// The furniture table and the pool's furniture: one row and one template per kind, in Interior order.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/data/RawDataItemData.h"

#include "engine/core/GameObject.h"

namespace {

using namespace haventest;

// Checks the furniture table and the pool's pieces against the Interior kinds, walking both by
// index up to kInteriorCount. The table test picks a price family for a row by the prefix of its
// kind's name, the bad-row test feeds a faulty line through FromText, and the pool test makes a
// piece of each kind and hands it back. The table tests run without the haven; the pool test needs
// the HavenWorld fixture for its game manager.
struct Family {
    std::string_view prefix;
    int minGold, maxGold, cups;
};
constexpr Family kFamilies[] = {
    {"table_", 100, 300, 1},           {"chair_", 80, 200, 1},      {"bed_", 400, 800, 2},
    {"bedroom_cabinet_", 300, 600, 2}, {"kitchen_", 1000, 1500, 3},
};

TEST(FurnitureTable, HasOneRowPerKindInOrderPricedByFamily) {
    const RawDataItemData table = RawDataItemData::Load();
    // Must stop the test on a mismatch, since the loop indexes the rows up to kInteriorCount.
    ASSERT_EQ(table.rawDataItems.size(), static_cast<std::size_t>(shell::kInteriorCount));
    for (int i = 0; i < shell::kInteriorCount; ++i) {
        const RawDataItem& row = table.rawDataItems[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.Id, i);
        EXPECT_EQ(static_cast<int>(row.Interior), i);
        EXPECT_EQ(row.Quantity, 1);
        if (i == 0) {
            EXPECT_EQ(row.Gold, 0);
            EXPECT_EQ(row.Cup, 0);
            continue;
        }
        const std::string_view name = shell::EnumName(row.Interior);
        const Family* family = nullptr;
        // No prefix begins another, so one family at most matches: "bed_1" fits "bed_" but
        // "bedroom_cabinet_1" does not.
        for (const Family& f : kFamilies)
            if (name.starts_with(f.prefix)) family = &f;
        ASSERT_NE(family, nullptr) << name;
        EXPECT_GE(row.Gold, family->minGold) << name;
        EXPECT_LE(row.Gold, family->maxGold) << name;
        EXPECT_EQ(row.Cup, family->cups) << name;
    }
}

TEST(FurnitureTable, ABadRowIsReportedAndKeepsItsDefaults) {
    engine::testing::Harness h;
    // An unknown kind and a price that is no number each log an error with the field's path, while
    // the row itself stays in the table.
    const RawDataItemData table = RawDataItemData::FromText(
        "furniture.json", R"({"rawDataItems": [{"Id": 3, "Interior": "sofa_1", "Gold": "cheap", "Quantity": 1,
                                                "Cup": 1}]})");
    ASSERT_EQ(table.rawDataItems.size(), 1u);
    EXPECT_EQ(table.rawDataItems[0].Interior, Interior::None);
    EXPECT_EQ(table.rawDataItems[0].Gold, 0);
    EXPECT_TRUE(h.Logged("rawDataItems[0].Interior", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("rawDataItems[0].Gold", engine::LogLevel::Error));
}

class PoolFurniture : public HavenWorld {};

TEST_F(PoolFurniture, EveryKindMakesAPieceOfThatKindWithItsBodyAndBox) {
    for (int i = 0; i < shell::kInteriorCount; ++i) {
        engine::GameObject* go = gm->Pool.InstantiateItemById(i);
        ASSERT_NE(go, nullptr) << i;
        const ItemBag* bag = go->GetComponent<ItemBag>();
        ASSERT_NE(bag, nullptr) << i;
        EXPECT_EQ(static_cast<int>(bag->Interior), i);
        EXPECT_TRUE(bag->rb);
        EXPECT_EQ(bag->boxColliders.size(), 1u);
        EXPECT_EQ(bag->listColor.size(), 1u);
        gm->Pool.ReturnItem(go);
    }
}

} // namespace
