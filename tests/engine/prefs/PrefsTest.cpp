/*
 * Checks preferences through the static Prefs calls, each inside a Harness world whose end closes
 * the store. A world given a data directory keeps its values in a file there, and a second world
 * on the same directory shows what was really written. A world without one gets a store in memory
 * that vanishes with it. Scopes matter here: the first Harness must be gone before the next one
 * opens the same file.
 */
#include "engine/prefs/Prefs.h"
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

// Asks PrefsSystem for the path, so a store opened directly lands on the same file as the world's.
std::string PrefsPath(const TempDir& dir) {
    return PrefsSystem::PathFor(dir.path());
}

} // namespace

TEST(Prefs, TypeRulesOnOneKey) {
    struct Case {
        const char* name;
        std::function<void()> write;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // The last three columns are what each getter returns, and -1, -1.f and "def" are the defaults
    // passed in, meaning no value of that type. The string "12" read as an int gives -1: nothing
    // is converted, and a later write of another type replaces the earlier one.
    const Case cases[] = {
        {"int", [] { Prefs::SetInt("k", 7); }, 7, -1.f, "def"},
        {"float", [] { Prefs::SetFloat("k", 2.5f); }, -1, 2.5f, "def"},
        {"string", [] { Prefs::SetString("k", "12"); }, -1, -1.f, "12"},
        {"int then string", [] { Prefs::SetInt("k", 3), Prefs::SetString("k", "x"); }, -1, -1.f, "x"},
        {"string then int", [] { Prefs::SetString("k", "x"), Prefs::SetInt("k", 4); }, 4, -1.f, "def"},
        {"float then int", [] { Prefs::SetFloat("k", 1.f), Prefs::SetInt("k", 1); }, 1, -1.f, "def"},
        {"empty string", [] { Prefs::SetString("k", ""); }, -1, -1.f, ""},
        {"deleted", [] { Prefs::SetInt("k", 1), Prefs::DeleteKey("k"); }, -1, -1.f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same again after a save and reopen: the file keeps the type, not just the value.
        TempDir dir;
        {
            Harness h(InDir(dir));
            c.write();
            EXPECT_EQ(Prefs::GetInt("k", -1), c.asInt);
            EXPECT_EQ(Prefs::GetFloat("k", -1.f), c.asFloat);
            EXPECT_EQ(Prefs::GetString("k", "def"), c.asString);
            Prefs::Save();
        }
        Harness h(InDir(dir));
        EXPECT_EQ(Prefs::GetInt("k", -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat("k", -1.f), c.asFloat);
        EXPECT_EQ(Prefs::GetString("k", "def"), c.asString);
    }
}

TEST(Prefs, EachTestWorldGetsAFreshInMemoryStore) {
    {
        Harness h;
        Prefs::SetInt("gold", 5);
        Prefs::Save();
        EXPECT_TRUE(Prefs::Store().inMemory());
    }
    Harness h;
    EXPECT_FALSE(Prefs::HasKey("gold"));
}

TEST(Prefs, ValuesSurviveReopenAndQuitSavesPendingWrites) {
    TempDir dir;
    {
        Harness h(InDir(dir));
        Prefs::SetInt("gold", 120);
        Prefs::SetFloat("vol", 0.25f);
        Prefs::SetString("Hat", R"([{"ID":0}])");
        // The explicit length 3 keeps the zero byte and the b; built from the literal alone, the
        // string would end after the a.
        Prefs::SetString("bytes", std::string("a\0b", 3));
        Prefs::SetFloat("nan", std::nanf(""));
        Prefs::SetInt("gone", 1);
        Prefs::Save();
        // Deleted after the save, so the key is already in the file and the closing write has to
        // remove it there.
        Prefs::DeleteKey("gone");
        Prefs::SetInt("cup", 9); // not saved explicitly: the World's end writes it
    }
    Harness h(InDir(dir));
    EXPECT_FALSE(Prefs::Store().inMemory());
    EXPECT_EQ(Prefs::GetInt("gold"), 120);
    EXPECT_EQ(Prefs::GetFloat("vol"), 0.25f);
    EXPECT_EQ(Prefs::GetString("Hat"), R"([{"ID":0}])");
    EXPECT_EQ(Prefs::GetString("bytes"), std::string("a\0b", 3));
    // NaN is not equal to itself, so isnan is needed; the default of 1 would show up if the key
    // had been lost.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1.f)));
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("cup"), 9);

    Prefs::DeleteAll();
    Prefs::SetInt("after", 1);
    Prefs::Save();
    // A second store on the same file, opened while the world is still running, sees only what
    // Save has written: the one key set after DeleteAll.
    PrefsStore again(PrefsPath(dir));
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(again.Entries()[0].key, "after");
}

TEST(Prefs, EntriesListKeysWithTypesAndValues) {
    Harness h;
    Prefs::SetString("b", "text");
    Prefs::SetInt("a", 3);
    Prefs::SetFloat("c", 0.5f);
    // Written in the order b, a, c but listed as a, b, c: entries come sorted by key.
    const auto entries = Prefs::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, PrefType::Int);
    EXPECT_EQ(entries[0].ValueText(), "3");
    EXPECT_EQ(entries[1].type, PrefType::String);
    EXPECT_EQ(entries[1].ValueText(), "text");
    EXPECT_EQ(entries[2].type, PrefType::Float);
    EXPECT_EQ(entries[2].ValueText(), "0.5");
}
