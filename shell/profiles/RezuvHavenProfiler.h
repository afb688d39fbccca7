#pragma once
#include "shell/profiles/Interior.h"
#include "shell/profiles/RezuvHavenInfoProfile.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace shell {

// A piece placed in the craft haven, as the mode hands it over when the player leaves.
struct PlacedPiece {
    Interior type = Interior::None;
    const engine::Transform* transform = nullptr; // read during the call only
};

// The craft haven's placed furniture: one record per piece under "CH" + key, and the keys under "CHKey".
class RezuvHavenProfiler {
public:
    // Reads the key list and each listed record (each record text is logged as it is read). A listed key
    // whose record is missing or unreadable is left out with an error line, so the next save writes a
    // clean list.
    RezuvHavenProfiler();

    // Records one piece under a new key (the count of keys, or the next free number above it), stores its
    // record and the key list (no flush) and returns a copy. A piece without a transform is refused (none).
    std::optional<RezuvHavenInfoProfile> AddKey(Interior type, const engine::Transform* transform);
    // AddKey for each piece, then the key list again and a flush. Nothing for an empty list.
    void AddKeys(const std::vector<PlacedPiece>& items);
    // Rewrites the record under `key` with the piece's kind and transform as they are now, then flushes.
    // False (nothing written) for a key with no record or a piece without a transform.
    bool RewriteKey(int key, Interior type, const engine::Transform* transform);
    // Stores the key list and every record, then flushes.
    void Save() const;
    // The records in key order (a copy; empty when there are none).
    std::vector<RezuvHavenInfoProfile> GetRezuvHavenProfile() const { return _rezuvHavenInfoProfiles; }
    // Empties the key list in memory only.
    void ClearAllKey();
    void EditKey() {}

    static std::string RecordKey(int key) { return "CH" + std::to_string(key); }

    std::optional<std::vector<int>> keys;
    std::string CHKey = "CHKey";
    std::vector<RezuvHavenInfoProfile> _rezuvHavenInfoProfiles;

private:
    void StoreKeys() const;
};

} // namespace shell
