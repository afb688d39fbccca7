// Where a dump cannot go, the message gives the first reason, never the "Success" of the clean-up after it.
#include "engine/testing/StateDump.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::testing::StateDump;

TEST(DumpTarget, ADumpOntoADirectoryNamesTheFirstError) {
    engine::testing::TempDir dir;
    const std::string target = dir.path() + "/dump.json";
    std::filesystem::create_directory(target);
    std::filesystem::create_directory(target + "/inside"); // so that the rename cannot replace it
    std::string error;
    EXPECT_FALSE(StateDump::Write(target, "{}\n", error));
    EXPECT_EQ(error.find("Success"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot write " + target + ": "), std::string::npos) << error;
    EXPECT_NE(error.find("directory"), std::string::npos) << error; // "Is a directory"
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
}
