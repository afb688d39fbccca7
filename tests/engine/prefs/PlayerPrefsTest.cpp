/*
 * Checks the preference store through its static interface: typed values, persistence across
 * restarts and the listing of entries. A Harness without options gets a store in memory, while one
 * given a data directory keeps a file there. Restarts are played by ending one Harness in an inner
 * scope and opening another on the same TempDir, which has to outlive both.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;
using engine::testing::TempDir;

namespace {

HarnessOptions InDir(const TempDir& dir) {
    HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

std::string PrefsPath(const TempDir& dir) {
    return PrefsSystem::PathFor(dir.path());
}

} // namespace

// A key holds one entry, and the last write decides both its value and its type. A getter of
// another type returns the caller's default and converts nothing: the string "12" is not the int
// 12, and after float 1 then int 1 the float getter gives -1. An empty string is still a stored
// value, unlike a deleted key.
TEST(PlayerPrefs, TypeRulesOnOneKey) {
    struct Case {
        const char* name;
        std::function<void()> write;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"int", [] { PlayerPrefs::SetInt("k", 7); }, 7, -1.f, "def"},
        {"float", [] { PlayerPrefs::SetFloat("k", 2.5f); }, -1, 2.5f, "def"},
        {"string", [] { PlayerPrefs::SetString("k", "12"); }, -1, -1.f, "12"},
        {"int then string", [] { PlayerPrefs::SetInt("k", 3), PlayerPrefs::SetString("k", "x"); }, -1, -1.f,
         "x"},
        {"string then int", [] { PlayerPrefs::SetString("k", "x"), PlayerPrefs::SetInt("k", 4); }, 4, -1.f,
         "def"},
        {"float then int", [] { PlayerPrefs::SetFloat("k", 1.f), PlayerPrefs::SetInt("k", 1); }, 1, -1.f,
         "def"},
        {"empty string", [] { PlayerPrefs::SetString("k", ""); }, -1, -1.f, ""},
        {"deleted", [] { PlayerPrefs::SetInt("k", 1), PlayerPrefs::DeleteKey("k"); }, -1, -1.f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same again after a save and reopen: the file keeps the type, not just the value.
        TempDir dir;
        {
            // The inner scope ends this world, and closes its store, before the second one opens
            // the same directory.
            Harness h(InDir(dir));
            c.write();
            EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.asInt);
            EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.f), c.asFloat);
            EXPECT_EQ(PlayerPrefs::GetString("k", "def"), c.asString);
            PlayerPrefs::Save();
        }
        Harness h(InDir(dir));
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.f), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString("k", "def"), c.asString);
    }
}

TEST(PlayerPrefs, EachTestWorldGetsAFreshInMemoryStore) {
    {
        Harness h;
        PlayerPrefs::SetInt("gold", 5);
        // Even an explicit save must not carry over into the next world.
        PlayerPrefs::Save();
        EXPECT_TRUE(PlayerPrefs::Store().inMemory());
    }
    Harness h;
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
}

TEST(PlayerPrefs, ValuesSurviveReopenAndQuitSavesPendingWrites) {
    TempDir dir;
    {
        Harness h(InDir(dir));
        PlayerPrefs::SetInt("gold", 120);
        PlayerPrefs::SetFloat("vol", 0.25f);
        PlayerPrefs::SetString("Hat", R"([{"ID":0}])");
        // The length is given because a plain literal would end at the zero byte and store just
        // "a".
        PlayerPrefs::SetString("bytes", std::string("a\0b", 3));
        PlayerPrefs::SetFloat("nan", std::nanf(""));
        PlayerPrefs::SetInt("gone", 1);
        PlayerPrefs::Save();
        // The key is already in the file at this point, so the delete is pending work too and has
        // to be written at the end.
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::SetInt("cup", 9); // not saved explicitly: the World's end writes it
    }
    Harness h(InDir(dir));
    EXPECT_FALSE(PlayerPrefs::Store().inMemory());
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 120);
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Hat"), R"([{"ID":0}])");
    EXPECT_EQ(PlayerPrefs::GetString("bytes"), std::string("a\0b", 3));
    // NaN is unequal to itself, hence isnan. The default of 1 would show up if the value had been
    // lost.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.f)));
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("cup"), 9);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 1);
    PlayerPrefs::Save();
    // A second store opened on the file reads what was really written, not what the live store
    // holds in memory.
    PrefsStore again(PrefsPath(dir));
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(again.Entries()[0].key, "after");
}

TEST(PlayerPrefs, EntriesListKeysWithTypesAndValues) {
    Harness h;
    PlayerPrefs::SetString("b", "text");
    PlayerPrefs::SetInt("a", 3);
    PlayerPrefs::SetFloat("c", 0.5f);
    const auto entries = PlayerPrefs::Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The keys were set as b, a, c and come back sorted by name.
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, PrefType::Int);
    EXPECT_EQ(entries[0].ValueText(), "3");
    EXPECT_EQ(entries[1].type, PrefType::String);
    EXPECT_EQ(entries[1].ValueText(), "text");
    EXPECT_EQ(entries[2].type, PrefType::Float);
    EXPECT_EQ(entries[2].ValueText(), "0.5");
}
