/*
 * Checks how placed pieces are saved: each becomes one line of text under CH plus its key, and
 * CHKey holds the list of keys. Reading goes from that list to the records and drops what does not
 * parse. The tests compare the text itself, so a change of field order, separators or rounding
 * shows up here before it breaks stored saves.
 */
#include "shell/profiles/RezuvHavenProfiler.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

using namespace shell;
using engine::Prefs;

namespace {

// The angles become a rotation, so a record holds what is read back from the transform, not the
// numbers passed here.
engine::Transform* Piece(engine::Vector3 position, engine::Vector3 euler, engine::Vector3 scale = {1, 1, 1}) {
    auto* go = engine::GameObject::Create("piece");
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Euler(euler));
    go->transform()->SetLocalScale(scale);
    return go->transform();
}

} // namespace

TEST(PlacementSave, RecordTextOfThePartsExample) {
    engine::testing::Harness h;
    RezuvHavenProfiler p;
    Prefs::SetString("CHKey", "0,1,2");
    // There are no records CH0 to CH2 behind the stored list, so the keys are given in memory too;
    // the new piece gets the next one, 3.
    p.keys = std::vector<int>{0, 1, 2};
    const auto record = p.AddKey(Interior::table_2, Piece({1.5f, 0, -2.25f}, {0, 90, 0}));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Key, 3);
    // Commas part the key, kind name, position, rotation and scale; colons part the numbers within
    // a vector.
    EXPECT_EQ(Prefs::GetString("CH3"), "3,table_2,1.5:0:-2.25,0:90:0,1:1:1");
    // AddKey has written both the record and the longer key list by itself, without a call to
    // Save.
    EXPECT_EQ(Prefs::GetString("CHKey"), "0,1,2,3");
}

TEST(PlacementSave, ComponentsRoundToTwoDecimalsHalfToEven) {
    // 0.125 and 0.375 are exact in binary and so are true ties: 12.5 hundredths go to the even 12,
    // 37.5 to the even 38. Trailing zeros are cut, and -0.001 must lose its sign when it rounds to
    // 0.
    const std::pair<float, const char*> cases[] = {{0.125f, "0.12"},  {0.375f, "0.38"},
                                                   {-2.25f, "-2.25"}, {90.f, "90"},
                                                   {-0.001f, "0"},    {1234.5678f, "1234.57"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(RezuvHavenInfoProfile::FormatComponent(value), text) << value;
}

TEST(PlacementSave, ThreePiecesOnAFreshInstallThenRead) {
    engine::testing::Harness h;
    {
        RezuvHavenProfiler p;
        p.AddKeys({{Interior::bed_3, Piece({1, 2, 3}, {0, -90, 0})},
                   {Interior::chair_14, Piece({0.125f, 0, 0.375f}, {0, 0, 0}, {2, 2, 2})},
                   {Interior::kitchen_1, Piece({-4, 0.5f, 8}, {0, 180, 0})}});
        p.Save();
    }
    EXPECT_EQ(Prefs::GetString("CHKey"), "0,1,2");
    EXPECT_EQ(Prefs::GetString("CH0"), "0,bed_3,1:2:3,0:270:0,1:1:1"); // -90 reads back as 270
    EXPECT_EQ(Prefs::GetString("CH1"), "1,chair_14,0.12:0:0.38,0:0:0,2:2:2");

    // A second profiler starts with nothing in memory, so its records come from the stored text.
    RezuvHavenProfiler again;
    const auto records = again.GetRezuvHavenProfile();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].Type, Interior::kitchen_1);
    EXPECT_FLOAT_EQ(records[2].position.z, 8);
    EXPECT_FLOAT_EQ(records[0].rotation.y, 270);
    EXPECT_TRUE(h.Logged("0,bed_3,1:2:3,0:270:0,1:1:1")); // each record is logged as it is read
}

TEST(PlacementSave, NextKeySkipsTakenNumbers) {
    engine::testing::Harness h;
    // The list's length, 3, is itself a taken key here. The new record must get 4, or it would
    // overwrite CH3; the gap at 2 stays unused.
    Prefs::SetString("CHKey", "0,1,3");
    for (int k : {0, 1, 3})
        Prefs::SetString("CH" + std::to_string(k), std::to_string(k) + ",table_1,0:0:0,0:0:0,1:1:1");
    RezuvHavenProfiler p;
    EXPECT_EQ(p.AddKey(Interior::table_1, Piece({}, {}))->Key, 4);
}

TEST(PlacementSave, UnreadableRecordsAreLeftOut) {
    engine::testing::Harness h;
    // The x fails while the list is parsed and logs its own error. Keys 1 to 4 parse but their
    // records do not hold up, which gives the four lines counted below.
    Prefs::SetString("CHKey", "0,1,2,3,4,x");
    Prefs::SetString("CH0", "0,table_1,1:2:3,0:0:0,1:1:1");
    Prefs::SetString("CH1", "1,sofa_9,1:2:3,0:0:0,1:1:1"); // no such kind
    Prefs::SetString("CH2", "2,table_1,1:2,0:0:0,1:1:1");  // two numbers
    // CH3 is missing
    Prefs::SetString("CH4", "7,table_1,1:2:3,0:0:0,1:1:1"); // filed under another key
    RezuvHavenProfiler p;
    ASSERT_EQ(p.GetRezuvHavenProfile().size(), 1u);
    EXPECT_EQ(p.keys, (std::vector<int>{0}));
    EXPECT_EQ(h.CountLogged("is missing or unreadable"), 4);
    EXPECT_TRUE(h.Logged("GetListInt error : parse to int failed : x", engine::LogLevel::Error));
    // The read has already dropped the failing keys from memory, so saving takes them out of the
    // stored list as well.
    p.Save();
    EXPECT_EQ(Prefs::GetString("CHKey"), "0");
}

namespace {
// A stream that follows this locale writes 1234.5 as 1.234,5, so formatting that depends on the
// global locale gives a visibly different text.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

// Records are locale-free: written and read the same under a decimal-comma locale (the C++ one always,
// the C one when such a locale is installed).
TEST(PlacementSave, DecimalCommaLocaleReadsTheSameValues) {
    // The locale owns the facet made with new and deletes it with its last copy.
    const std::locale previousCpp =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // The returned pointer may be overwritten by the next setlocale call, so the name is copied
    // into a string.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    for (const char* l : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_ALL, l)) break;
    const auto record = RezuvHavenInfoProfile::Parse("5,chair_2,1.25:-0.5:3,0:45.5:0,1:1:1");
    const std::string text = record ? record->ToJon() : "";
    const std::string big = RezuvHavenInfoProfile::FormatComponent(1234.5f);
    // Both locales are process-wide. They are restored before ASSERT_TRUE, which returns on
    // failure and would leave the decimal comma to later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previousCpp);
    ASSERT_TRUE(record);
    EXPECT_FLOAT_EQ(record->position.x, 1.25f);
    EXPECT_FLOAT_EQ(record->rotation.y, 45.5f);
    EXPECT_EQ(text, "5,chair_2,1.25:-0.5:3,0:45.5:0,1:1:1");
    EXPECT_EQ(big, "1234.5");
}
