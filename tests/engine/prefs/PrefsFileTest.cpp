// The store's file against damage: unreadable files, files we may not open, read errors, a writer killed
// mid-save. An I/O error is not damage, so a good save is never set aside for one.
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A real store of a few pages, closed (so checkpointed into the main file).
void MakeStore(const std::string& path) {
    // 400 values of 40 characters are 16,000 bytes before any keys, which makes the table span
    // several pages. The store closes when s goes out of scope, so callers may read or damage the
    // file afterwards.
    PrefsStore s(path);
    for (int i = 0; i < 400; ++i)
        s.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    s.Save();
}

// A file layer over the system's that fails reads past the first page of a main database file while
// `failuresLeft` is above 0 (-1: every read fails). The header page reads fine, so the open succeeds and
// the error comes during the integrity check, as a bad sector under the table would.
class FailingReads {
public:
    // Static because the file methods are plain function pointers and get no pointer to the shim.
    // The count is therefore shared by all open files.
    static inline int failuresLeft = 0;

    FailingReads() {
        // A null name asks SQLite for its current default layer. Copying it keeps the system's
        // functions for everything but opening a file.
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "failing-reads";
        // SQLite allocates this many bytes for each open file: our File first, the system's own
        // file record right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = base_;
        vfs_.xOpen = &Open;
        // As the default layer it is picked up by stores that know nothing of it, provided they
        // open their file after this.
        sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
    }
    // Puts the system's layer back as the default and clears the count for the next test. Stores
    // opened through the shim must be closed by then, so declare the shim before the Harness.
    ~FailingReads() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
        failuresLeft = 0;
    }

private:
    // The base must stay the first member: SQLite hands out sqlite3_file pointers, and F casts
    // them back to File.
    struct File {
        sqlite3_file base; // our methods
        bool mainDb;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        File* f = F(file);
        // SQLite calls xClose on a file whose pMethods is set, even when the open failed, so it
        // stays null until the real open has succeeded.
        f->base.pMethods = nullptr;
        // Journals and write-ahead logs are opened with other flags, so their reads are left
        // alone.
        f->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        // The system's open gets its own layer, not ours, since pAppData in our copy has been
        // replaced.
        const int rc = base->xOpen(base, name, f->real(), flags, outFlags);
        if (rc == SQLITE_OK && f->real()->pMethods) {
            static const sqlite3_io_methods methods = Methods();
            f->base.pMethods = &methods;
        }
        return rc;
    }

    static sqlite3_io_methods Methods() {
        sqlite3_io_methods m{};
        // Version 3 tells SQLite that the shared memory and fetch methods below are filled in.
        // Write-ahead logging depends on the shared memory ones.
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) { return F(f)->real()->pMethods->xClose(F(f)->real()); };
        m.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
            // Offsets below 4096 belong to the first page and pass. A count of 1 fails one read
            // and drops to 0, after which reads work again; -1 is never counted down, so the
            // failure lasts.
            if (F(f)->mainDb && at >= 4096 && failuresLeft != 0) {
                if (failuresLeft > 0) --failuresLeft;
                return SQLITE_IOERR_READ;
            }
            return F(f)->real()->pMethods->xRead(F(f)->real(), buf, n, at);
        };
        m.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
            return F(f)->real()->pMethods->xWrite(F(f)->real(), buf, n, at);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return F(f)->real()->pMethods->xTruncate(F(f)->real(), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) {
            return F(f)->real()->pMethods->xSync(F(f)->real(), flags);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return F(f)->real()->pMethods->xFileSize(F(f)->real(), size);
        };
        m.xLock = [](sqlite3_file* f, int l) { return F(f)->real()->pMethods->xLock(F(f)->real(), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return F(f)->real()->pMethods->xUnlock(F(f)->real(), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return F(f)->real()->pMethods->xCheckReservedLock(F(f)->real(), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return F(f)->real()->pMethods->xFileControl(F(f)->real(), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return F(f)->real()->pMethods->xSectorSize(F(f)->real()); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return F(f)->real()->pMethods->xDeviceCharacteristics(F(f)->real());
        };
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return F(f)->real()->pMethods->xShmMap(F(f)->real(), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return F(f)->real()->pMethods->xShmLock(F(f)->real(), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { F(f)->real()->pMethods->xShmBarrier(F(f)->real()); };
        m.xShmUnmap = [](sqlite3_file* f, int del) {
            return F(f)->real()->pMethods->xShmUnmap(F(f)->real(), del);
        };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return F(f)->real()->pMethods->xFetch(F(f)->real(), at, n, out);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
            return F(f)->real()->pMethods->xUnfetch(F(f)->real(), at, p);
        };
        return m;
    }

    sqlite3_vfs* base_ = nullptr;
    // SQLite keeps the address of this struct while it is registered, so the shim must not be
    // copied or moved.
    sqlite3_vfs vfs_{};
};

} // namespace

// Each kind of damage must end the same way: the bad file is kept under another name, a fresh one
// takes its place, and what is saved there is found at the next start.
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
             // Overwrites the second page from its ninth byte on and leaves the first page whole,
             // so the header still looks like a good database.
             for (std::size_t i = 4096 + 8; i < 2 * 4096; ++i)
                 bytes[i] = '\xff';
             WriteFile(p, bytes);
         }},
        {"truncated",
         [](const std::string& p) {
             MakeStore(p);
             // The header still counts the pages that were cut off.
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = PrefsSystem::PathFor(dir.path());
        c.damage(path);
        // Taken before the harness opens the file, to show below that the copy set aside has the
        // very same bytes.
        const std::string damaged = ReadFile(path);
        {
            Harness h(InDir(dir));
            EXPECT_EQ(Prefs::GetInt("gold", 3), 3);
            EXPECT_TRUE(h.Logged("is unreadable", LogLevel::Error));
            const std::string aside = Prefs::Store().setAsidePath();
            ASSERT_FALSE(aside.empty());
            EXPECT_NE(aside.find("prefs.db.corrupt-"), std::string::npos);
            EXPECT_EQ(ReadFile(aside), damaged);
            // The store is back on a real file rather than in memory, so the save below has
            // somewhere to go.
            EXPECT_FALSE(Prefs::Store().inMemory());
            Prefs::SetInt("gold", 10);
            Prefs::Save();
        }
        Harness h(InDir(dir));
        EXPECT_EQ(Prefs::GetInt("gold"), 10);
        // The replacement is a sound database, so the second start has nothing to report.
        EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    }
}

// A directory sits where the file should be, so the open itself fails. That says nothing about
// damage, so nothing is renamed; values still work for this session, and Save has to cope without
// a file.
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
    // Forks before this test creates a Harness, so the child has just its own PrefsStore and the
    // parent opens the file only after the child is dead.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        PrefsStore s(path);
        s.SetInt("gold", 250);
        s.SetString("name", "before the kill");
        // The byte that follows is sent once this save has returned, so the parent knows both
        // values are committed before it kills.
        s.Save();
        (void)!write(fds[1], "s", 1);
        // Each save writes the counter and one key per step; the kill lands somewhere in this loop.
        for (int i = 0;; ++i) {
            s.SetInt("n", i);
            s.SetInt("k" + std::to_string(i), i);
            s.Save();
            // Reports that step 200 is saved, then carries on, so the kill finds the child still
            // writing. The loop has no exit: no destructor gets to tidy up the store.
            if (i == 200) (void)!write(fds[1], "m", 1);
        }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the reads
    // below return 0 instead of blocking forever.
    close(fds[1]);
    char got[2] = {};
    const bool synced = read(fds[0], &got[0], 1) == 1 && read(fds[0], &got[1], 1) == 1;
    // Kill and wait come before the assertions, so a failed one leaves no child running.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(synced);
    // The child must have died from the signal, not ended by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    Harness h(InDir(dir));
    EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    EXPECT_EQ(Prefs::GetInt("gold"), 250);
    EXPECT_EQ(Prefs::GetString("name"), "before the kill");
    const int n = Prefs::GetInt("n", -1);
    // The second byte was sent after step 200 had been saved, so the counter can be no lower.
    EXPECT_GE(n, 200);
    // Every save up to the last committed one is whole; nothing of a later one shows.
    for (int i = 0; i <= n; ++i)
        ASSERT_EQ(Prefs::GetInt("k" + std::to_string(i), -1), i) << i;
    // The counter and its key belong to one save, so they appear together or not at all. If n is
    // 230, k230 must exist and k231 must not.
    EXPECT_FALSE(Prefs::HasKey("k" + std::to_string(n + 1)));
}

TEST(PrefsReadError, AReadErrorThatPersistsLeavesTheFileAloneAndTheNextCleanStartReadsIt) {
    TempDir dir;
    const std::string path = PrefsSystem::PathFor(dir.path());
    MakeStore(path);
    const std::string before = ReadFile(path);
    {
        // Declared before the Harness, so the store opens through it and is closed before it is
        // removed.
        FailingReads shim;
        FailingReads::failuresLeft = -1;
        Harness h(InDir(dir));
        EXPECT_TRUE(Prefs::Store().inMemory());
        EXPECT_TRUE(Prefs::Store().setAsidePath().empty());
        EXPECT_TRUE(h.Logged("kept in memory", LogLevel::Error));
        // This message belongs to damaged files; a read error must not be taken for damage.
        EXPECT_FALSE(h.Logged("is unreadable", LogLevel::Error));
        EXPECT_EQ(Prefs::GetString("key0", "none"), "none");
        Prefs::SetString("key0", "in memory only");
        Prefs::Save();
    }
    // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
    EXPECT_TRUE(ReadFile(path) == before) << "the file was changed";
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();

    // The shim is gone with its scope, so this start reads through the system's layer and finds
    // the untouched save.
    Harness h(InDir(dir));
    EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    EXPECT_EQ(Prefs::GetString("key0"), std::string(40, 'a'));
}

// One failed read uses up the count, so the second attempt succeeds. The store must then be on the
// file with the saved values, with a warning and no error in the log.
TEST(PrefsReadError, AReadErrorThatPassesIsRetriedOnceAndTheSaveIsRead) {
    TempDir dir;
    const std::string path = PrefsSystem::PathFor(dir.path());
    MakeStore(path);
    FailingReads shim;
    FailingReads::failuresLeft = 1;
    Harness h(InDir(dir));
    EXPECT_FALSE(Prefs::Store().inMemory());
    EXPECT_TRUE(h.Logged("trying once more", LogLevel::Warning));
    EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    EXPECT_EQ(Prefs::GetString("key0"), std::string(40, 'a'));
}
