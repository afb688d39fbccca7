#pragma once
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Authored data assets loaded by path from the resources folder: each asset is one JSON file
// "<resourcesRoot>/<path>.json", read into the asked type. Paths are relative and never leave the folder.
class RuntimeAssetUtils {
public:
    // The folder the paths are relative to (the game's assets/resources by default).
    static std::string& resourcesRoot();

    template <class T> static std::optional<T> GetDataAssetFromResources(std::string_view path) {
        std::optional<nlohmann::json> j = ReadAsset(path);
        if (!j) return std::nullopt;
        return Convert<T>(*j, path);
    }

    // Every asset file directly under the folder `path`, in name order.
    static std::vector<nlohmann::json> GetDataAssetsFromResources(std::string_view path);

    // None for an empty list, and none (with an error line) when any object is not a T.
    template <class T>
    static std::optional<std::vector<T>> GetDataAssetArray(const std::vector<nlohmann::json>& objects) {
        if (objects.empty()) return std::nullopt;
        std::vector<T> out;
        out.reserve(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            std::optional<T> t = Convert<T>(objects[i], "object " + std::to_string(i));
            if (!t) return std::nullopt;
            out.push_back(std::move(*t));
        }
        return out;
    }

    // The file a path names, or none (with an error line) for an absolute path or one that climbs out.
    static std::optional<std::string> ResolvePath(std::string_view path);

private:
    static std::optional<nlohmann::json> ReadAsset(std::string_view path);
    template <class T> static std::optional<T> Convert(const nlohmann::json& j, std::string_view what) {
        try {
            return j.get<T>();
        } catch (const std::exception& e) {
            engine::Debug::LogError("RuntimeAssetUtils: {0} is not of the asked type: {1}", what, e.what());
            return std::nullopt;
        }
    }
};

} // namespace framework
