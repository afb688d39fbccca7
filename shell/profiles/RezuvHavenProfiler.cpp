/*
 * Keeps the placed furniture in memory as a key list and a list of records, and mirrors both in
 * the prefs store. Loading and AddKey extend the two lists together, so they match by position.
 * The key list is what makes a record reachable: the constructor reads no record whose key is not
 * listed.
 */
#include "shell/profiles/RezuvHavenProfiler.h"

#include "shell/profiles/PrefsListExtension.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace shell {

using framework::PrefsUtils;

RezuvHavenProfiler::RezuvHavenProfiler() {
    const auto stored = PrefsListExtension::GetListInt(CHKey);
    // `keys` stays unset here, and the first AddKey creates it.
    if (!stored || stored->empty()) return;
    keys.emplace();
    for (const int key : *stored) {
        const std::string text = PrefsUtils::GetString(RecordKey(key), "");
        engine::Debug::Log(text);
        auto record = RezuvHavenInfoProfile::Parse(text);
        // Also drops a record that carries another key than the one it is stored under, and the
        // second copy of a key listed twice.
        if (!record || record->Key != key || std::count(keys->begin(), keys->end(), key)) {
            engine::Debug::LogProblem(
                "Craft haven record {0} is missing or unreadable; the piece is left out", RecordKey(key));
            continue;
        }
        keys->push_back(key);
        _rezuvHavenInfoProfiles.push_back(std::move(*record));
    }
}

void RezuvHavenProfiler::StoreKeys() const {
    // An unset list is stored as empty text, just like an empty one.
    PrefsListExtension::SetListInt(CHKey, keys ? &*keys : nullptr);
}

std::optional<RezuvHavenInfoProfile> RezuvHavenProfiler::AddKey(Interior type,
                                                                const engine::Transform* transform) {
    if (!transform) {
        engine::Debug::LogError("RezuvHavenProfiler.AddKey: the piece has no transform");
        return std::nullopt;
    }
    if (!keys) keys.emplace();
    // Starting at the count leaves gaps unfilled: keys 0, 1, 3 give 3, which is taken, so the new
    // key is 4; keys 0, 2 give 3.
    int key = static_cast<int>(keys->size());
    while (std::find(keys->begin(), keys->end(), key) != keys->end())
        ++key;

    RezuvHavenInfoProfile record;
    record.Key = key;
    record.Type = type;
    // Position and rotation come from the transform's own accessors, but the scale is the local
    // one.
    record.position = transform->position();
    record.rotation = engine::EulerAngles(transform->rotation());
    record.scale = transform->localScale();
    keys->push_back(key);
    _rezuvHavenInfoProfiles.push_back(record);

    PrefsUtils::SetString(RecordKey(key), record.ToJon());
    StoreKeys();
    return record;
}

void RezuvHavenProfiler::AddKeys(const std::vector<PlacedPiece>& items) {
    if (items.empty()) return;
    for (const PlacedPiece& item : items)
        AddKey(item.type, item.transform);
    StoreKeys();
    // One flush serves the whole batch, since AddKey does none itself.
    PrefsUtils::Save();
}

bool RezuvHavenProfiler::RewriteKey(int key, Interior type, const engine::Transform* transform) {
    const auto it = std::find_if(_rezuvHavenInfoProfiles.begin(), _rezuvHavenInfoProfiles.end(),
                                 [key](const RezuvHavenInfoProfile& r) { return r.Key == key; });
    if (it == _rezuvHavenInfoProfiles.end() || !transform) {
        engine::Debug::LogError("RezuvHavenProfiler.RewriteKey: no record {0} to rewrite", RecordKey(key));
        return false;
    }
    it->Type = type;
    it->position = transform->position();
    it->rotation = engine::EulerAngles(transform->rotation());
    it->scale = transform->localScale();
    PrefsUtils::SetString(RecordKey(key), it->ToJon());
    // The key list needs no write, because the key does not change.
    PrefsUtils::Save();
    return true;
}

void RezuvHavenProfiler::Save() const {
    StoreKeys();
    for (const RezuvHavenInfoProfile& r : _rezuvHavenInfoProfiles)
        PrefsUtils::SetString(RecordKey(r.Key), r.ToJon());
    PrefsUtils::Save();
}

void RezuvHavenProfiler::ClearAllKey() {
    if (keys) keys->clear();
}

} // namespace shell
