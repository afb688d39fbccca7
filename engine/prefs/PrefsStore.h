#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefType { Int, Float, String };

const char* PrefTypeName(PrefType type);

// One stored key, for tools that list the whole store.
struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;

    // The value as text ("12", "0.5", the string itself).
    std::string ValueText() const;
};

// Typed key-value preferences. Reads come from memory (the whole store is loaded at open); writes go to
// memory and reach the file on Save, in one transaction. A key holds one value of one type: writing
// another type replaces it, reading it as another type gives the caller's default (with a warning naming
// the type found, once per key).
//
// On disk: a SQLite file in WAL mode with synchronous=NORMAL. A saved transaction survives the process
// being killed at any point; closing the store (quit) also checkpoints it into the main file.
class PrefsStore {
public:
    // An in-memory store: nothing reaches a disk.
    PrefsStore();
    // Opens or creates the file. A file that SQLite reports as damaged or as not a database is moved aside
    // with a timestamped name and an error line, and a fresh file takes its place. Any other failure (no
    // permission, locked by another process, a read error) is tried once more; if it persists the store
    // runs in memory, says so in an error line and leaves the file untouched.
    explicit PrefsStore(std::string path);
    ~PrefsStore(); // saves what is pending
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    std::optional<PrefType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes everything pending in one transaction. False (with an error line) when the file refused it;
    // the changes then stay pending for the next Save.
    bool Save();

    // Every key with its type and value, sorted by key.
    std::vector<PrefEntry> Entries() const;
    std::size_t size() const { return values_.size(); }

    bool inMemory() const { return db_ == nullptr; }
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    // The file path asked for ("" for an in-memory store).
    const std::string& path() const { return path_; }
    // Where an unreadable file was moved at open ("" when none was).
    const std::string& setAsidePath() const { return setAsidePath_; }

private:
    struct Value {
        PrefType type = PrefType::Int;
        int i = 0;
        float f = 0.f;
        std::string s;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    enum class OpenResult { Ok, Unreadable, Unavailable };
    OpenResult TryOpen(std::string& error);
    OpenResult LoadAll(std::string& error);
    void SetAside(const std::string& reason);
    void CloseDb();
    Value& Slot(std::string_view key);
    // The value when it has the wanted type; a value of another type is reported once per key.
    const Value* Find(std::string_view key, PrefType wanted) const;
    void MarkDirty(std::string_view key);

    std::string path_;
    std::string setAsidePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    ValueMap values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;
    bool clearAll_ = false;
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> mismatchReported_;
};

} // namespace engine
