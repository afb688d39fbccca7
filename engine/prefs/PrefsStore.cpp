/*
 * Loads a SQLite file of preferences into a map at open, answers reads from that map and writes
 * changed keys back on Save. The constructor runs TryOpen, which checks and loads the file, and
 * its result decides between a retry, SetAside with a fresh file, and memory only. Setters go
 * through Slot, and both it and DeleteKey mark the key in dirty_; Save then looks up each marked
 * key's present state. A null db_ means memory only: nothing is marked and Save has nothing to do.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Codes that say the file is not (or no longer) a database we can read, as opposed to a file we may not
// open right now (permissions, locks, disk errors): only the former is moved aside.
bool IsUnreadable(int rc) {
    // Extended SQLite codes keep the primary code in the low byte: 266 & 0xff is 10, SQLITE_IOERR,
    // which is not one of the three below.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// The first "error code=N" in an integrity-check report, 0 when none.
int FailedReadCode(std::string_view report) {
    constexpr std::string_view kTag = "error code=";
    const auto at = report.find(kTag);
    if (at == std::string_view::npos) return 0;
    const char* begin = report.data() + at + kTag.size();
    int code = 0;
    // Stops at the first non-digit; with no digits after the tag, code stays 0 and the report
    // counts as one without a read error.
    std::from_chars(begin, report.data() + report.size(), code);
    return code;
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y%m%d-%H%M%S}", local);
}

// Tries base, then base-1, base-2 and so on, because Timestamp only resolves to seconds. exists()
// gives false on an error, so a failing lookup ends the search instead of looping.
std::string FreeName(const std::string& base) {
    std::error_code ec;
    if (!fs::exists(base, ec)) return base;
    for (int i = 1;; ++i) {
        std::string candidate = base + "-" + std::to_string(i);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// The value column has no declared type, so SQLite keeps the integer, real or text as bound
// instead of converting it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

} // namespace

const char* PrefTypeName(PrefType type) {
    switch (type) {
    case PrefType::Int:
        return "int";
    case PrefType::Float:
        return "float";
    case PrefType::String:
        return "string";
    }
    return "?";
}

std::string PrefEntry::ValueText() const {
    switch (type) {
    case PrefType::Int:
        return std::to_string(intValue);
    case PrefType::Float:
        return fmt::format("{}", floatValue);
    case PrefType::String:
        return stringValue;
    }
    return {};
}

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    // A failure here is not checked: if the directory is still missing, the open below fails and
    // reports it.
    if (const fs::path dir = fs::path(path_).parent_path(); !dir.empty()) fs::create_directories(dir, ec);

    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Unavailable) {
        // A read error may pass (a flaky disk, a network home); only the store's own verdict of damage
        // sets a file aside, so one more try before falling back to memory.
        Debug::LogWarning("Preferences: cannot open {0} ({1}); trying once more", path_, error);
        result = TryOpen(error);
    }
    // Also reached when the second try finds damage, so a file can go through TryOpen up to three
    // times.
    if (result == OpenResult::Unreadable) {
        SetAside(error);
        result = TryOpen(error);
    }
    if (result != OpenResult::Ok) {
        // Nulling db_ is what switches the store to memory, and clearing the values drops whatever
        // a failed load had already read.
        CloseDb();
        values_.clear();
        Debug::LogProblem(
            "Preferences: cannot use {0} ({1}); preferences are kept in memory for this session", path_,
            error);
    }
}

PrefsStore::~PrefsStore() {
    // Must come before CloseDb, since Save needs the connection and its prepared statements.
    Save();
    CloseDb();
}

PrefsStore::OpenResult PrefsStore::TryOpen(std::string& error) {
    // An earlier attempt may have left a handle and half-loaded values; SQLite usually hands out a
    // handle even when the open fails, and it still has to be closed.
    CloseDb();
    values_.clear();
    // NOMUTEX leaves out SQLite's own locking of the connection, so one store must not be used
    // from two threads at once.
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // There is no handle to ask when SQLite could not allocate one, so the text then comes
        // from the code alone.
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
    }
    // Another instance of the game may be committing; wait a little instead of failing.
    sqlite3_busy_timeout(db_, 250);

    // Leaves the result in the outer rc. The && chain of calls stops at the first failure, so rc
    // and error still describe that statement when the result is classified.
    auto run = [&](const char* sql) {
        char* msg = nullptr;
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return rc == SQLITE_OK;
    };
    // journal_mode is the first statement that reads the header, so a foreign file fails here.
    if (!run("PRAGMA journal_mode=WAL") || !run("PRAGMA synchronous=NORMAL") || !run(kSchema))
        return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;

    if (const OpenResult loaded = LoadAll(error); loaded != OpenResult::Ok) return loaded;

    // Both statements are prepared once and reused by Save for each dirty key; CloseDb finalizes
    // them.
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                           &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

PrefsStore::OpenResult PrefsStore::LoadAll(std::string& error) {
    // An I/O error says nothing about the file's contents: only damage the store reports sets it aside.
    auto failed = [&](int rc) {
        error = sqlite3_errmsg(db_);
        return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
    };
    // quick_check walks every page, so damage inside the table is caught here and not on some later save.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    // A sound database yields the single row "ok"; the first row that says anything else ends the
    // load.
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const char* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (!line || std::string_view(line) != "ok") {
            error = line ? line : "integrity check failed";
            sqlite3_finalize(check); // frees `line`; `error` holds the copy
            // The check reports a page it could not read as a finding ("unable to get the page. error
            // code=266"), not as a failed step: such a code is a read error, not damage.
            const int readError = FailedReadCode(error);
            // With "error code=266" the file is Unavailable and stays in place; with code 11
            // (SQLITE_CORRUPT), or with no code at all, it is Unreadable and gets moved.
            return readError != 0 && !IsUnreadable(readError) ? OpenResult::Unavailable
                                                              : OpenResult::Unreadable;
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return failed(rc);

    sqlite3_stmt* select = nullptr;
    // A file with a table of this name but another shape is not ours to read: set it aside too.
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    // CREATE TABLE IF NOT EXISTS accepts an existing table of any shape, so a missing column first
    // shows here, as plain SQLITE_ERROR. IsUnreadable does not count that code, hence the separate
    // branch.
    if (rc == SQLITE_ERROR) {
        error = sqlite3_errmsg(db_);
        return OpenResult::Unreadable;
    }
    if (rc != SQLITE_OK) return failed(rc);
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!k) {
            ++skipped;
            continue;
        }
        // Taking the length from SQLite keeps keys with embedded zero bytes whole.
        std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        Value v;
        // These numbers are the PrefType values that Save writes. Reordering the enum would make
        // existing files load with the wrong types.
        switch (sqlite3_column_int(select, 1)) {
        case 0: {
            // Read as 64 bits so that a number outside int, such as 3000000000, is noticed and
            // skipped instead of being cut to its low 32 bits.
            const sqlite3_int64 n = sqlite3_column_int64(select, 2);
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                ++skipped;
                continue;
            }
            v.type = PrefType::Int;
            v.i = static_cast<int>(n);
            break;
        }
        case 1:
            v.type = PrefType::Float;
            // SQLite stores NaN as NULL.
            v.f = sqlite3_column_type(select, 2) == SQLITE_NULL
                      ? std::numeric_limits<float>::quiet_NaN()
                      : static_cast<float>(sqlite3_column_double(select, 2));
            break;
        case 2: {
            v.type = PrefType::String;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            if (text) v.s.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            break;
        }
        default:
            ++skipped;
            continue;
        }
        values_.insert_or_assign(std::move(key), std::move(v));
    }
    sqlite3_finalize(select);
    // The loop also ends when a step fails; without this check a partly read table would pass as a
    // complete one.
    if (rc != SQLITE_DONE) return failed(rc);
    if (skipped > 0) Debug::LogProblem("Preferences: skipped {0} malformed entries in {1}", skipped, path_);
    return OpenResult::Ok;
}

void PrefsStore::SetAside(const std::string& reason) {
    // SQLite must let go of the file before it is renamed.
    CloseDb();
    const std::string target = FreeName(path_ + ".corrupt-" + Timestamp());
    std::error_code ec;
    fs::rename(path_, target, ec);
    if (ec) {
        Debug::LogProblem("Preferences file {0} is unreadable ({1}) and could not be moved aside: {2}", path_,
                          reason, ec.message());
        // setAsidePath_ stays empty, and the constructor's next TryOpen meets the same file again.
        return;
    }
    // The write-ahead log belongs to the old file; a fresh file must not replay it.
    std::error_code ignored;
    if (fs::exists(path_ + "-wal", ignored)) fs::rename(path_ + "-wal", target + "-wal", ignored);
    // The -shm file is only an index that SQLite rebuilds from the log, so it is deleted and not
    // kept.
    fs::remove(path_ + "-shm", ignored);
    setAsidePath_ = target;
    Debug::LogProblem("Preferences file {0} is unreadable ({1}); moved it to {2} and started a fresh store",
                      path_, reason, target);
}

// Statements go first, because sqlite3_close refuses to close a connection that still has some.
// Finalizing null does nothing, so this can run after an open that stopped at any stage.
void PrefsStore::CloseDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    upsert_ = delete_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// ---------------------------------------------------------------- values

PrefsStore::Value& PrefsStore::Slot(std::string_view key) {
    auto it = values_.find(key);
    // A new key starts as Int 0; the calling setter then fills in the type and value through the
    // returned reference.
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    MarkDirty(key);
    return it->second;
}

void PrefsStore::MarkDirty(std::string_view key) {
    // Only the key is noted, not the value, so ten writes to one key before a Save become one row
    // write.
    if (db_ && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Value& v = Slot(key);
    v.type = PrefType::Int;
    v.i = value;
    // Frees the field from an earlier string. The number fields may keep old contents, so readers
    // must go by type.
    v.s.clear();
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Value& v = Slot(key);
    v.type = PrefType::Float;
    v.f = value;
    v.s.clear();
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Value& v = Slot(key);
    v.type = PrefType::String;
    v.s.assign(value);
}

// Gives null both for a missing key and for a value of another type, and the getters turn either
// into the default. There is no conversion: an Int 1 read with GetFloat gives the default.
const PrefsStore::Value* PrefsStore::Find(std::string_view key, PrefType wanted) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (it->second.type == wanted) return &it->second;
    // The default stands in, and the next write of this key replaces the stored value: say so, once.
    if (mismatchReported_.find(key) == mismatchReported_.end()) {
        // Never cleared, so a key is reported once in the life of the store, even if it is later
        // rewritten or deleted.
        mismatchReported_.emplace(key);
        Debug::LogProblem("Preferences: {0} is stored as {1}, read as {2}; using the default", it->first,
                          PrefTypeName(it->second.type), PrefTypeName(wanted));
    }
    return nullptr;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key, PrefType::Int);
    return v ? v->i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key, PrefType::Float);
    return v ? v->f : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key, PrefType::String);
    return v ? v->s : std::string(defaultValue);
}

// True for a value of any type, so a typed getter can still return its default for a key that
// exists.
bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<PrefType> PrefsStore::TypeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.type;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key leaves nothing pending.
    if (it == values_.end()) return;
    values_.erase(it);
    // A dirty key without an entry in values_ is how Save recognises a deletion.
    MarkDirty(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Earlier changes no longer matter once the whole table is emptied. Keys set after this are
    // marked again and written after the clear: DeleteAll, then SetInt("a", 1), saves a table
    // holding just "a".
    dirty_.clear();
    if (db_) clearAll_ = true;
}

bool PrefsStore::Save() {
    // Also covers the in-memory store, which never has anything pending, so db_ is not null below.
    if (!hasPendingChanges()) return true;
    // Logs before ROLLBACK, which would replace the connection's error text. dirty_ and clearAll_
    // are left alone, so the next Save repeats the whole batch.
    auto fail = [&](const char* step) {
        Debug::LogProblem("Preferences: saving to {0} failed at {1}: {2}", path_, step, sqlite3_errmsg(db_));
        sqlite3_reset(upsert_);
        sqlite3_reset(delete_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock now, so waiting for another instance, up to the 250 ms busy
    // timeout, happens before any row is written.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    if (clearAll_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("delete all");
    for (const std::string& key : dirty_) {
        const auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? delete_ : upsert_;
        // SQLITE_STATIC means SQLite does not copy the bytes. They live in dirty_ and values_,
        // which must not change until the step below has run.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values_.end()) {
            const Value& v = it->second;
            sqlite3_bind_int(stmt, 2, static_cast<int>(v.type));
            switch (v.type) {
            case PrefType::Int:
                sqlite3_bind_int(stmt, 3, v.i);
                break;
            case PrefType::Float:
                // Widening to double is exact, so the cast back in LoadAll gives the same float.
                sqlite3_bind_double(stmt, 3, v.f);
                break;
            case PrefType::String:
                sqlite3_bind_text(stmt, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
                break;
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail("write");
        // A stepped statement must be reset before the next key can be bound to it.
        sqlite3_reset(stmt);
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    // Cleared only after COMMIT has succeeded; clearing earlier would lose the changes if it
    // failed.
    dirty_.clear();
    clearAll_ = false;
    return true;
}

std::vector<PrefEntry> PrefsStore::Entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, v] : values_)
        out.push_back(PrefEntry{key, v.type, v.i, v.f, v.s});
    // The map has no order of its own; sorting by key makes two listings of the same content
    // equal.
    std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return out;
}

} // namespace engine
