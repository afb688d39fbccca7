// The one reader of outside JSON: nesting and size bounds, positions in its errors, files that are not files.
#include "engine/core/JsonReader.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace engine;
using engine::testing::TempDir;

namespace {

// One string of openers and one of closers, so the depth equals levels and the opener at depth n
// stands in column n.
std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(levels), open) +
           std::string(static_cast<std::size_t>(levels), close);
}

} // namespace

// Columns count from 1 and point at the character that broke the rule. In the object row, the
// object itself is level 1, so the last of the 64 brackets is level 65 and stands at 5 + 64 = 69.
// On the later line the prefix is 7 characters long, which gives 71. In the broken row column 9 is
// the brace found where the e of true belonged.
TEST(JsonReader, NestingAndSizeAreBoundedAndErrorsSayWhere) {
    const struct {
        const char* name;
        std::string text;
        const char* error; // "" when it parses
    } cases[] = {
        {"64 levels", Nested(64), ""},
        {"65 levels", Nested(65), "line 1, column 65: nested deeper than 64 levels"},
        {"objects count too", "{\"a\":" + Nested(64) + "}",
         "line 1, column 69: nested deeper than 64 levels"},
        {"deep hostile save", Nested(50000), "nested deeper than 64 levels"},
        {"brackets inside strings", "[\"" + std::string(100, '[') + "\\\"[[\"]", ""},
        {"on a later line", "{\n  \"x\": " + Nested(65) + "}", "line 2, column 71"},
        {"broken", "{\n\"a\": tru}", "line 2, column 9"},
        {"too large", "[" + std::string(9u << 20, ' ') + "]", "larger than 8388608 bytes"},
        {"number past double", "[1e400]", "number overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each row, so text left by a failing row cannot upset the check that a good
        // parse leaves the error empty.
        std::string error;
        const auto value = ParseJson<nlohmann::ordered_json>(c.text, error);
        if (*c.error == '\0') {
            EXPECT_TRUE(value.has_value()) << error;
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_FALSE(value.has_value());
            // A substring match lets a row leave out the position, as the 50000-level one does.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // The JSON library starts its own messages with this tag, and the reader has to strip
            // it.
            EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
        }
    }
}

// A value counts only if it is stored as a whole number and fits an int: 2147483648 is one past
// the top and gives nullopt, while 1.5 is not rounded and the string "3" is not parsed.
TEST(JsonReader, WholeNumbersOutsideTheIntRangeAreNotInts) {
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt}, // get<int>() reads -1
        {"4294967296", std::nullopt},           // get<int>() reads 0
        {"1.5", std::nullopt},
        {"\"3\"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonInt(nlohmann::json::parse(c.text)), c.expected);
        EXPECT_EQ(JsonInt(nlohmann::ordered_json::parse(c.text)), c.expected);
    }
}

TEST(JsonReader, OnlyRegularFilesAreReadAndNothingBlocks) {
    TempDir dir;
    const std::string file = dir.path() + "/ok.json", folder = dir.path() + "/folder.json",
                      fifo = dir.path() + "/fifo.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read.
    std::ofstream(file) << R"({"a": 1})";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    std::string error;
    // Starts as Failed so that Ok can only come from the call.
    FileRead status = FileRead::Failed;
    const auto ok = ReadJsonFile<nlohmann::json>(file, error, &status);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ((*ok)["a"], 1);
    EXPECT_EQ(status, FileRead::Ok);

    EXPECT_FALSE(ReadJsonFile<nlohmann::json>(dir.path() + "/none.json", error, &status));
    EXPECT_EQ(status, FileRead::Missing);

    EXPECT_FALSE(ReadJsonFile<nlohmann::json>(folder, error, &status));
    EXPECT_EQ(status, FileRead::Failed);
    EXPECT_EQ(error, "it is a directory");

    // Opening a FIFO normally waits for the other end, and here nobody holds it. Both the read and
    // the append have to notice the file type and come back at once.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadJsonFile<nlohmann::json>(fifo, error, &status)); // no writer: open would block
    EXPECT_EQ(status, FileRead::Failed);
    EXPECT_EQ(error, "it is not a regular file");
    std::string appendError;
    EXPECT_EQ(OpenRegularFileForAppend(fifo, appendError), nullptr); // no reader: open would block
    EXPECT_EQ(appendError, "it is not a regular file");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
