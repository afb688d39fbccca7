// The store's file under read errors: an I/O error is not damage, so a good save is never set aside for one.
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;
using engine::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// A file layer over the system's that fails reads past the first page of a main database file while
// `failuresLeft` is above 0 (-1: every read fails). The header page reads fine, so the open succeeds and
// the error comes during the integrity check, as a bad sector under the table would.
class FailingReads {
public:
    // Static because the lambdas in Methods() turn into plain C function pointers, which cannot
    // capture an instance. The count is therefore shared by the whole process, and the destructor
    // puts it back to 0.
    static inline int failuresLeft = 0;

    FailingReads() {
        base_ = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the system's own entries for deleting, path handling,
        // randomness and time; only opening a file is replaced below.
        vfs_ = *base_;
        vfs_.zName = "failing-reads";
        // SQLite allocates this many bytes for each open file. Our File comes first and the system
        // layer's own file object sits directly behind it, so both sizes must be counted.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = base_;
        vfs_.xOpen = &Open;
        // As the default layer it catches databases opened from now on without a named VFS. Files
        // already open keep the layer they were opened with, so the shim has to exist before the
        // Harness does.
        sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
    }
    ~FailingReads() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the system layer again makes it the default once more; after the unregister
        // alone, SQLite would pick the default itself.
        sqlite3_vfs_register(base_, 1);
        failuresLeft = 0;
    }

private:
    struct File {
        // Must stay the first member: SQLite only knows the sqlite3_file pointer, and F() casts
        // that same address back to File.
        sqlite3_file base; // our methods
        bool mainDb;
        // The system layer's file object starts right after this struct, in the extra room asked
        // for through szOsFile.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        File* f = F(file);
        // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until
        // the system layer has opened the file.
        f->base.pMethods = nullptr;
        // Journal, WAL and temporary files do not carry this flag, so their reads never fail here.
        f->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        // The system layer is handed its own VFS, not our copy, because the copy's pAppData was
        // overwritten with base_.
        const int rc = base->xOpen(base, name, f->real(), flags, outFlags);
        if (rc == SQLITE_OK && f->real()->pMethods) {
            static const sqlite3_io_methods methods = Methods();
            f->base.pMethods = &methods;
        }
        return rc;
    }

    static sqlite3_io_methods Methods() {
        sqlite3_io_methods m{};
        // Version 2 adds the shared memory methods, which WAL uses, and version 3 adds xFetch and
        // xUnfetch. SQLite ignores those entries if a lower number is given.
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) { return F(f)->real()->pMethods->xClose(F(f)->real()); };
        m.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
            // A read at offset 0 passes, one at 4096 fails. With failuresLeft at 1 the first such
            // read takes it to 0 and the next goes through; -1 is never counted down, so the error
            // persists.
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
    // SQLite links this very struct into its list of layers, so it must stay at this address until
    // the destructor unregisters it.
    sqlite3_vfs vfs_{};
};

// Binary mode keeps the bytes exact for the before and after comparison. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

HarnessOptions InDir(const TempDir& dir) {
    HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

// A store of several pages, closed (so checkpointed into the main file), holding gold 77.
void MakeStore(const std::string& path) {
    // The values alone take 400 * 40 = 16000 bytes, well beyond 4096, so reading the table has to
    // touch the range where FailingReads can fail.
    PrefsStore s(path);
    s.SetInt("gold", 77);
    for (int i = 0; i < 400; ++i)
        s.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    s.Save();
}

} // namespace

TEST(PrefsReadError, AReadErrorThatPersistsLeavesTheFileAloneAndTheNextCleanStartReadsIt) {
    TempDir dir;
    const std::string path = PrefsSystem::PathFor(dir.path());
    MakeStore(path);
    const std::string before = ReadFile(path);
    {
        FailingReads shim;
        // Has to be set before the Harness is built, so that the error is already there when the
        // store opens.
        FailingReads::failuresLeft = -1;
        Harness h(InDir(dir));
        EXPECT_TRUE(Prefs::Store().inMemory());
        EXPECT_TRUE(Prefs::Store().setAsidePath().empty());
        EXPECT_TRUE(h.Logged("kept in memory", LogLevel::Error));
        EXPECT_FALSE(h.Logged("is unreadable", LogLevel::Error));
        // The default comes back: the fallback store starts empty and does not show the 77 that is
        // still on disk.
        EXPECT_EQ(Prefs::GetInt("gold", -1), -1);
        Prefs::SetInt("gold", 1); // stays in memory
        Prefs::Save();
    }
    // Comparing inside EXPECT_TRUE keeps a failure message short; EXPECT_EQ would print the bytes
    // of both files.
    EXPECT_TRUE(ReadFile(path) == before) << "the file was changed";
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();

    // The inner scope has ended, first the Harness and then the shim, so this start reads through
    // the system layer again.
    Harness h(InDir(dir));
    EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    EXPECT_EQ(Prefs::GetInt("gold"), 77);
}

TEST(PrefsReadError, AReadErrorThatPassesIsRetriedOnceAndTheSaveIsRead) {
    TempDir dir;
    const std::string path = PrefsSystem::PathFor(dir.path());
    MakeStore(path);
    FailingReads shim;
    // Exactly one read fails, which uses up the count, so the second attempt finds a readable
    // file.
    FailingReads::failuresLeft = 1;
    Harness h(InDir(dir));
    EXPECT_FALSE(Prefs::Store().inMemory());
    EXPECT_TRUE(h.Logged("trying once more", LogLevel::Warning));
    EXPECT_FALSE(h.Logged("Preferences", LogLevel::Error));
    EXPECT_EQ(Prefs::GetInt("gold"), 77);
}
