#pragma once
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

// Number remapping, text trimming, list shuffles and JSON list wrapping.
class GameHelper {
public:
    // What the JSON helpers write: lists travel inside an object, as {"Items": [...]}.
    template <class T> struct Wrapper { std::vector<T> Items; };

    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
    }

    // `source` without its last occurrence of `value` when it ends with it; else `source`.
    static std::string TrimEnd(std::string_view source, std::string_view value);

    // Shuffle in place on the shared random source: every position swaps with a uniform index of the whole
    // list (count + 1 draws in all). Not a uniform permutation; kept because seeded runs depend on it.
    template <class T> static std::vector<T>& MixElementList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0;; ++i) {
            const int r = engine::Random::Range(0, count);
            if (i >= count) break;
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(r)]);
        }
        return list;
    }
    static std::vector<std::string>& MixStringList(std::vector<std::string>& list) {
        return MixElementList(list);
    }

    // Shuffles both lists in place, then pairs them up as "prefix suffix".
    static std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix,
                                                     std::vector<std::string>& suffixes);

    template <class T> static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        nlohmann::json j = nlohmann::json::object();
        j["Items"] = list;
        return prettyPrint ? j.dump(4) : j.dump();
    }

    // Empty text: an empty list. Text that is not such a wrapper: an error line and an empty list.
    template <class T> static std::vector<T> FromJson(std::string_view json) {
        if (json.empty()) return {};
        try {
            std::string error;
            const std::optional<nlohmann::json> parsed = engine::ParseJson<nlohmann::json>(json, error);
            if (!parsed) throw std::runtime_error(error);
            const nlohmann::json& j = *parsed;
            if (!j.is_object()) throw std::runtime_error("not an object");
            const auto it = j.find("Items");
            if (it == j.end() || it->is_null()) return {};
            return it->template get<std::vector<T>>();
        } catch (const std::exception& e) {
            engine::Debug::LogError("GameHelper.FromJson: cannot read the list: {0}", e.what());
            return {};
        }
    }
};

} // namespace framework
