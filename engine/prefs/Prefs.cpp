/*
 * Static front for the PrefsStore of the current World's PrefsSystem: each call finds the store
 * and passes its arguments on, holding no state of its own.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsSystem.h"

namespace engine {

// A caller that keeps this reference must drop it before PrefsSystem::Reopen or the end of the
// World, which destroy the store.
PrefsStore& Prefs::Store() {
    return World::Current().Get<PrefsSystem>().store();
}

void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
// Returns nothing, so a caller who needs to know whether the write worked uses Store().Save().
void Prefs::Save() {
    Store().Save();
}
std::vector<PrefEntry> Prefs::Entries() {
    return Store().Entries();
}

} // namespace engine
