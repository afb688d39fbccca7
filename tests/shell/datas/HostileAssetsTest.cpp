// Data assets that are hostile rather than merely broken: numbers past their type, deep nesting, non-files.
#include "shell/datas/AssetReader.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

using namespace shell;
using engine::LogLevel;

TEST(HostileAssets, NumbersPastTheirTypeAreFieldErrorsAndGiveTheDefault) {
    // Each value is read once as an int and once as a float, and a null error text means that read
    // must succeed. 2147483648 is one past the largest int yet an ordinary float, while 1e39 is
    // beyond the float maximum of about 3.4e38 and fails both reads.
    const struct {
        const char* value;
        int asInt;     // read with default 5
        float asFloat; // read with default 0.5
        const char* intError;
        const char* floatError;
    } cases[] = {
        {"18446744073709551615", 5, 1.8446744e19f, "is not a whole number in range", nullptr},
        {"2147483648", 5, 2147483648.f, "is not a whole number in range", nullptr},
        {"-2147483649", 5, -2147483649.f, "is not a whole number in range", nullptr},
        {"2147483647", 2147483647, 2147483647.f, nullptr, nullptr},
        {"1e39", 5, 0.5f, "is not a whole number in range", "is not a number in range"},
        {"-1e300", 5, 0.5f, "is not a whole number in range", "is not a number in range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A new harness per case starts with an empty log, which the count of zero below relies
        // on.
        engine::testing::Harness h;
        const AssetReader r =
            AssetReader::FromText("shop_data.json", std::string(R"({"row": {"price": )") + c.value + "}}");
        // The text parses even when the number is too big; the range is checked when the field is
        // read.
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.root()["row"].Int("price", 5), c.asInt);
        EXPECT_FLOAT_EQ(r.root()["row"].Float("price", 0.5f), c.asFloat);
        for (const char* error : {c.intError, c.floatError})
            if (error)
                EXPECT_TRUE(
                    h.Logged(std::string("shop_data.json: field 'row.price' ") + error, LogLevel::Error));
        // Only the 2147483647 row has no int error, and it has no float error either, so nothing
        // may be logged.
        if (!c.intError) EXPECT_EQ(h.CountLogged("shop_data.json"), 0);
    }
}

TEST(HostileAssets, DeepNestingIsAnErrorWithItsPlaceNotACrash) {
    engine::testing::Harness h;
    const std::string text = "{\n\"list\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const AssetReader r = AssetReader::FromText("game_config.json", text);
    EXPECT_FALSE(r.ok());
    // After a failed parse, root() still answers and gives the caller's default.
    EXPECT_EQ(r.root().Int("x", 3), 3);
    EXPECT_TRUE(h.Logged("game_config.json: not valid JSON (line 2, column 72: nested deeper than 64 levels)",
                         LogLevel::Error));
}

TEST(HostileAssets, AnAssetThatIsNoFileIsReportedWithoutBlocking) {
    engine::testing::Harness h;
    engine::testing::TempDir dir;
    const std::string previous = AssetReader::Directory();
    AssetReader::SetDirectory(dir.path());
    std::filesystem::create_directory(dir.path() + "/lighting.json");
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(mkfifo((dir.path() + "/shop_data.json").c_str(), 0600), 0);
    EXPECT_FALSE(AssetReader::Open("lighting.json").ok());
    EXPECT_FALSE(AssetReader::Open("shop_data.json").ok());
    AssetReader::SetDirectory(previous);
    EXPECT_TRUE(h.Logged("lighting.json: cannot read the asset (it is a directory)", LogLevel::Error));
    EXPECT_TRUE(
        h.Logged("shop_data.json: cannot read the asset (it is not a regular file)", LogLevel::Error));
}
