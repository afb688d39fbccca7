/*
 * Checks the list, dictionary, string and weighted-draw helpers. The random ones draw from one
 * shared generator, which the tests script to make each pick predictable or reseed to compare
 * sequences. The fixture clears the script after each test so that it cannot leak into the next.
 */
#include "framework/core/ArrayAndListExtensions.h"
#include "framework/core/DictionaryExtenstions.h"
#include "framework/core/IListExtensions.h"
#include "framework/core/StringExtension.h"
#include "framework/core/WeightedRandomizer.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using engine::Random;
using framework::IListExtensions;

namespace {
// Scripts the shared source so that the next Random::Range(0, n) calls return these integers.
void ScriptDraws(std::initializer_list<int> draws, int n) {
    // Each value lies in the middle of its slot, away from rounding at the edges: draw 2 of 3
    // gives 2.5 / 3 = 0.833, which maps back to 2. The result holds only if the code under test
    // draws from a range of exactly n.
    std::vector<float> v;
    for (int d : draws)
        v.push_back((static_cast<float>(d) + 0.5f) / static_cast<float>(n));
    Random::Script(v);
}

class CollectionsTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ClearScript(); }
};
} // namespace

// With two items the first draw decides the result: 1 swaps them and 0 swaps the first with
// itself.
TEST_F(CollectionsTest, ShuffleSwapsEachSlotWithOneDrawnFromTheRest) {
    std::vector<int> two{1, 2};
    Random::Script({0.75f}); // Range(0, 2) -> 1
    IListExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    Random::Script({0.25f}); // -> 0
    IListExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    // The order is not checked here; sorting shows that no item was lost or doubled.
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The number is a limit on tries, and at least one pick is made even when it is 0. If no pick
// satisfies the condition, the last one is returned, so callers cannot tell failure from the
// result alone.
TEST_F(CollectionsTest, GetRandomItemInListReturnsTheLastPickEvenWhenItFails) {
    const std::vector<int> items{10, 20, 30};
    ScriptDraws({2}, 3);
    EXPECT_EQ(IListExtensions::GetRandomItemInList(items, 0, [](int) { return false; }), 30)
        << "one pick at least";
    // The third draw gives 30 and ends the search; going on to the fourth would return 20.
    ScriptDraws({0, 1, 2, 1}, 3);
    EXPECT_EQ(IListExtensions::GetRandomItemInList(items, 4, [](int v) { return v == 30; }), 30);
    // Both tries fail, on 10 and then 20, and the second is returned.
    ScriptDraws({0, 1}, 3);
    EXPECT_EQ(IListExtensions::GetRandomItemInList(items, 2, [](int v) { return v > 99; }), 20);
    // An empty list gives the default value, 0 for int.
    EXPECT_EQ(IListExtensions::GetRandomItemInList(std::vector<int>{}, 3, [](int) { return true; }), 0);
}

TEST_F(CollectionsTest, ListAppendsKeepTheirQuirks) {
    std::vector<int> a{1};
    IListExtensions::AddRangeNoDuplicate(a, {1, 2});
    EXPECT_EQ(a, (std::vector<int>{1, 1, 2})) << "despite its name, duplicates go in";
    std::vector<int> b{1};
    // This variant also skips repeats within the added items, so the second 2 is left out.
    IListExtensions::AddRangeNoDuplicate2(b, {1, 2, 2});
    EXPECT_EQ(b, (std::vector<int>{1, 2}));

    // The limit is 3. With true a full list drops its oldest item, so adding 4 turns {1, 2, 3}
    // into {2, 3, 4}. With false the new item is refused, so 5 is not added.
    std::vector<int> last;
    for (int v : {1, 2, 3, 4})
        IListExtensions::AddValueToList(last, 3, true, v);
    IListExtensions::AddValueToList(last, 3, false, 5);
    EXPECT_EQ(last, (std::vector<int>{2, 3, 4}));

    // A null list counts as empty.
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(last));
    EXPECT_TRUE(framework::ArrayAndListExtensions::IsNullOrEmpty<int>(std::span<const int>{}));
}

TEST_F(CollectionsTest, DictionaryAddsAndUpdates) {
    std::map<std::string, int> m{{"a", 1}};
    // An existing key is reported with false and keeps its value.
    EXPECT_FALSE(framework::DictionaryExtenstions::AddIfKeyNotPresent(m, "a", 5));
    EXPECT_EQ(m["a"], 1);
    EXPECT_TRUE(framework::DictionaryExtenstions::TryAddKey(m, "b", 2));
    std::unordered_map<int, int> u{{1, 1}};
    // Overwrites key 1, then inserts the missing key 2.
    framework::DictionaryExtenstions::AddOrUpdate(u, 1, 9);
    framework::DictionaryExtenstions::AddOrUpdate(u, 2, 3);
    EXPECT_EQ(u, (std::unordered_map<int, int>{{1, 9}, {2, 3}}));
}

TEST_F(CollectionsTest, IsNullOrWhitespace) {
    using framework::StringExtension;
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace(""));
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace(" \t\t  \r\n"));
    EXPECT_TRUE(
        StringExtension::IsNullOrWhitespace("\xC2\xA0\xE3\x80\x80")); // no-break and ideographic space
    EXPECT_FALSE(StringExtension::IsNullOrWhitespace(" a "));
    // Bytes outside ASCII are not taken for whitespace in general.
    EXPECT_FALSE(StringExtension::IsNullOrWhitespace("\xC3\xA9"));
}

// The weights are X 1, Y 0 and Z 3, in total 4. Draw 0 falls to X and draws 1 to 3 fall to Z,
// while Y with weight 0 covers no draw.
TEST_F(CollectionsTest, WeightedDrawsFollowCumulativeWeight) {
    framework::WeightedRandomizer<std::string> r(3, 0);
    r.AddOrUpdateValue("X", 1);
    r.AddOrUpdateValue("Y", 0);
    r.AddOrUpdateValue("Z", 5);
    r.AddOrUpdateValue("Z", 3); // an equal value updates its entry
    // The second weight for Z replaced the first; adding them would give 9.
    EXPECT_EQ(r.TotalWeight(), 4);
    EXPECT_EQ(r.GetWeight("Z"), 3);
    EXPECT_EQ(r.GetWeight("W"), 0);
    ScriptDraws({0, 1, 2, 3}, 4);
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(r.GetRandom());
    EXPECT_EQ(drawn, (std::vector<std::string>{"X", "Z", "Z", "Z"}));

    r.ClearElementList();
    // With no entries left the default value is returned instead of drawing.
    EXPECT_EQ(r.GetRandom(), "");
}

// A nonzero seed resets the generator that all other code shares, so building a randomizer changes
// later draws elsewhere.
TEST_F(CollectionsTest, SeededRandomizerReseedsTheSharedGenerator) {
    framework::WeightedRandomizer<int> first(1, 77);
    const int a = Random::Range(0, 1000000);
    // Moves the sequence on, so the match below can only come from the reseeding.
    Random::Range(0, 10);
    framework::WeightedRandomizer<int> second(1, 77);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    // A seed of 0 leaves the generator alone, so the sequence continues instead of repeating a.
    framework::WeightedRandomizer<int> unseeded(1, 0);
    EXPECT_NE(Random::Range(0, 1000000), a);
}
