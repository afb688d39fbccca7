/*
 * Loads the list of remote parameters from a JSON file, checks it, and builds the typed dictionary
 * of default values. Load fills RemoteConfigList but leaves RemoteConfigDict alone;
 * SetDefaultValue has to run afterwards to parse the default texts into it. Faulty input is logged
 * and loading carries on with what remains usable, so Load returns an object even when the file is
 * missing.
 */
#include "framework/remoteconfig/RemoteConfigData.h"

#include "framework/core/StringExtension.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace framework {

// Starts from an empty dictionary, so a repeated call rebuilds it from the default texts and drops
// typed values stored before. It also rewrites the value text of the entries it can parse.
void RemoteConfigData::SetDefaultValue() {
    RemoteConfigDict = {};
    RemoteConfigDict.reserve(RemoteConfigList.size());
    for (RemoteConfigEntry& entry : RemoteConfigList) {
        Value typed;
        switch (entry.type) {
        case RemoteConfigType::BOOL: {
            const std::optional<bool> b = RemoteConfigEntry::ParseBool(entry.defaultValue);
            // A default that does not parse leaves the key out of the dictionary and the entry's
            // value text as it was.
            if (!b) continue;
            entry.SetValue(*b);
            typed = *b;
            break;
        }
        case RemoteConfigType::INT: {
            const std::optional<int> i = RemoteConfigEntry::ParseInt(entry.defaultValue);
            if (!i) continue;
            entry.SetValue(*i);
            typed = *i;
            break;
        }
        case RemoteConfigType::STRING:
            entry.value = RemoteConfigEntry::Trim(entry.defaultValue);
            typed = entry.value;
            break;
        default:
            continue;
        }
        // try_emplace keeps the first of two equal keys: INT entries "speed" with 3 and then 5
        // leave 3 in the dictionary, though the second entry's own value text still becomes that
        // of 5.
        if (!RemoteConfigDict.try_emplace(entry.key, std::move(typed)).second)
            engine::Debug::LogError("REMOTE CONFIG : duplicate parameter : {0}", entry.key);
    }
}

// Stops at the first faulty element and describes that one, counting from 0. A list that passes
// clears the message, but an empty list returns before touching it.
bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list,
                                               std::string& defaulMess) {
    if (list.empty()) return true;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const RemoteConfigEntry& e = list[i];
        if (StringExtension::IsNullOrWhitespace(e.key) ||
            StringExtension::IsNullOrWhitespace(e.defaultValue)) {
            defaulMess = engine::Debug::Format("element {0} : name or default value MUST NOT EMPTY", i);
            return false;
        }
        if (!e.IsValidDefaultValue()) {
            defaulMess = engine::Debug::Format("element {0} : default value IS INVALID", i);
            return false;
        }
        // Keys are compared exactly, so "Speed" and "speed" count as two.
        if (!seen.insert(e.key).second) {
            defaulMess = engine::Debug::Format("element {0} : Key is already existed", i);
            return false;
        }
    }
    defaulMess.clear();
    return true;
}

std::string RemoteConfigData::DefaultPath() {
    return std::string(NINEFOLD_SOURCE_DIR) + "/assets/framework/RemoteConfigData.json";
}

RemoteConfigData RemoteConfigData::Load(const std::string& path) {
    using nlohmann::json;
    RemoteConfigData data;
    std::string error;
    // A failed read becomes a JSON null, so it ends in the same not-an-object branch as a file
    // holding, say, a list; in the latter case error is empty and the message uses its fallback
    // text.
    const json asset = engine::ReadJsonFile<json>(path, error).value_or(json());
    if (!asset.is_object()) {
        engine::Debug::LogProblem(
            "RemoteConfigData: \"{0}\" is missing or not a JSON object ({1}); no remote parameters", path,
            error.empty() ? std::string("another kind of value") : error);
        return data;
    }
    // An absent flag is no problem: the member keeps its initial value.
    if (auto it = asset.find("isGetRemoteConfig"); it != asset.end()) {
        if (it->is_boolean())
            data.isGetRemoteConfig = it->get<bool>();
        else
            engine::Debug::LogProblem("RemoteConfigData: \"{0}\": \"isGetRemoteConfig\" is not true or false",
                                      path);
    }
    auto list = asset.find("RemoteConfigList");
    if (list == asset.end()) return data;
    if (!list->is_array()) {
        engine::Debug::LogProblem("RemoteConfigData: \"{0}\": \"RemoteConfigList\" is not a list", path);
        return data;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        // value() throws on anything but an object, so the kind is tested first; other elements
        // get a null type and are rejected below.
        const json type = e.is_object() ? e.value("type", json()) : json();
        std::optional<RemoteConfigType> t;
        // The type may be given as a name or as an integer from 0 to 2; the range is tested before
        // the cast, so 3 leaves t empty and the element is left out.
        if (type.is_string())
            t = ParseRemoteConfigType(type.get<std::string>());
        else if (const auto n = engine::JsonInt(type); n && *n >= 0 && *n <= 2)
            t = static_cast<RemoteConfigType>(*n);
        const bool texts = e.is_object() && e.value("key", json()).is_string() &&
                           e.value("defaultValue", json()).is_string();
        if (!t || !texts) {
            engine::Debug::LogProblem("RemoteConfigData: \"{0}\": RemoteConfigList element {1} needs a text "
                                      "key, a type (BOOL, INT or "
                                      "STRING) and a text defaultValue; left out",
                                      path, i);
            continue;
        }
        // The value text starts empty and is filled by SetDefaultValue.
        data.RemoteConfigList.push_back(
            {e["key"].get<std::string>(), *t, e["defaultValue"].get<std::string>(), ""});
    }
    // This check just reports: the list is kept whole, including blank or duplicate keys and
    // defaults that do not parse, so code using the list cannot assume it is valid.
    if (std::string message; !IsValidRemoteConfigList(data.RemoteConfigList, message))
        engine::Debug::LogProblem("RemoteConfigData: \"{0}\": {1}", path, message);
    return data;
}

} // namespace framework
