// The store's file against damage: unreadable files, files we may not open, a writer killed mid-save.
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;
using engine::testing::TempDir;
namespace fs = std::filesystem;

namespace {

HarnessOptions InDir(const TempDir& dir) {
    HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A real store of a few pages, closed (so checkpointed into the main file).
void MakeStore(const std::string& path) {
    PrefsStore s(path);
    for (int i = 0; i < 400; ++i)
        s.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    s.Save();
}

} // namespace

TEST(PrefsFile, UnreadableFileIsSetAsideAndTheGameKeepsWorking) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const std::string& p) { WriteFile(p, std::string(3000, 'x')); }},
        {"damaged page",
         [](const std::string& p) {
             MakeStore(p);
             std::string bytes = ReadFile(p);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             for (std::size_t i = 4096 + 8; i < 2 * 4096; ++i)
                 bytes[i] = '\xff';
             WriteFile(p, bytes);
         }},
        {"truncated",
         [](const std::string& p) {
             MakeStore(p);
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = PrefsSystem::PathFor(dir.path());
        c.damage(path);
        const std::string damaged = ReadFile(path);
        {
            Harness h(InDir(dir));
            EXPECT_EQ(Prefs::GetInt("gold", 3), 3);
            EXPECT_TRUE(h.Logged("is unreadable", LogLevel::Error));
            const std::string aside = Prefs::Store().setAsidePath();
            ASSERT_FALSE(aside.empty());
            EXPECT_NE(aside.find("prefs.db.corrupt-"), std::string::npos);
            EXPECT_EQ(ReadFile(aside), damaged);
            EXPECT_FALSE(Prefs::Store().inMemory());
            Prefs::SetInt("gold", 10);
            Prefs::Save();
        }
        Harness h(InDir(dir));
        EXPECT_EQ(Prefs::GetInt("gold"), 10);
        EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    }
}

TEST(PrefsFile, AFileThatCannotBeOpenedIsLeftAloneAndTheStoreRunsInMemory) {
    TempDir dir;
    const std::string path = PrefsSystem::PathFor(dir.path());
    fs::create_directory(path); // something in the way that is not ours to move
    Harness h(InDir(dir));
    EXPECT_TRUE(Prefs::Store().inMemory());
    EXPECT_TRUE(h.Logged("kept in memory", LogLevel::Error));
    Prefs::SetInt("gold", 4);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("gold"), 4);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST(PrefsFile, AWriterKilledMidSaveLosesNothingItSaved) {
    TempDir dir;
    const std::string path = PrefsSystem::PathFor(dir.path());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        PrefsStore s(path);
        s.SetInt("gold", 250);
        s.SetString("name", "before the kill");
        s.Save();
        (void)!write(fds[1], "s", 1);
        // Each save writes the counter and one key per step; the kill lands somewhere in this loop.
        for (int i = 0;; ++i) {
            s.SetInt("n", i);
            s.SetInt("k" + std::to_string(i), i);
            s.Save();
            if (i == 200) (void)!write(fds[1], "m", 1);
        }
    }
    close(fds[1]);
    char got[2] = {};
    const bool synced = read(fds[0], &got[0], 1) == 1 && read(fds[0], &got[1], 1) == 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(synced);
    ASSERT_TRUE(WIFSIGNALED(status));

    Harness h(InDir(dir));
    EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    EXPECT_EQ(Prefs::GetInt("gold"), 250);
    EXPECT_EQ(Prefs::GetString("name"), "before the kill");
    const int n = Prefs::GetInt("n", -1);
    EXPECT_GE(n, 200);
    // Every save up to the last committed one is whole; nothing of a later one shows.
    for (int i = 0; i <= n; ++i)
        ASSERT_EQ(Prefs::GetInt("k" + std::to_string(i), -1), i) << i;
    EXPECT_FALSE(Prefs::HasKey("k" + std::to_string(n + 1)));
}
