/*
 * Turns relative resource paths into files under one root folder and parses them as JSON. Single
 * reads and folder listings both resolve a non-empty path through ResolvePath before touching the
 * disk, and a refusal travels on as an empty result. Problems are logged where they are found, so
 * a caller sees just a missing value or a shorter list.
 */
#include "framework/lib/RuntimeAssetUtils.h"

#include "engine/core/JsonReader.h"

#include <algorithm>
#include <filesystem>

namespace framework {

namespace fs = std::filesystem;

// Handed out by mutable reference: assigning to it redirects later lookups, since the root is read
// anew on each call.
std::string& RuntimeAssetUtils::resourcesRoot() {
    static std::string root = std::string(NINEFOLD_SOURCE_DIR) + "/assets/resources";
    return root;
}

std::optional<std::string> RuntimeAssetUtils::ResolvePath(std::string_view path) {
    const fs::path rel(path);
    // Whole path components are compared, so "a..b/c" passes, while "a/../b" is refused even
    // though it would end up inside the folder.
    const bool climbs =
        std::any_of(rel.begin(), rel.end(), [](const fs::path& part) { return part == ".."; });
    // On Windows "C:x" has a root name without being absolute, and appending it could drop the
    // resources root, hence the separate test.
    if (path.empty() || rel.is_absolute() || rel.has_root_name() || climbs) {
        engine::Debug::LogError("RuntimeAssetUtils: refused the resource path \"{0}\"", path);
        return std::nullopt;
    }
    return (fs::path(resourcesRoot()) / rel).string();
}

std::optional<nlohmann::json> RuntimeAssetUtils::ReadAsset(std::string_view path) {
    std::optional<std::string> file = ResolvePath(path);
    if (!file) return std::nullopt;
    *file += ".json";
    std::string error;
    engine::FileRead status = engine::FileRead::Ok;
    std::optional<nlohmann::json> j = engine::ReadJsonFile<nlohmann::json>(*file, error, &status);
    if (status == engine::FileRead::Missing)
        engine::Debug::LogProblem("RuntimeAssetUtils: no resource at \"{0}\"", path);
    else if (!j)
        engine::Debug::LogProblem("RuntimeAssetUtils: the resource \"{0}\" is not valid JSON ({1})", path,
                                  error);
    return j;
}

std::vector<nlohmann::json> RuntimeAssetUtils::GetDataAssetsFromResources(std::string_view path) {
    std::vector<nlohmann::json> out;
    // An empty path means the root folder itself here; ResolvePath would refuse it.
    const std::optional<std::string> dir = path.empty() ? std::optional(resourcesRoot()) : ResolvePath(path);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return out;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(*dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string error;
        std::optional<nlohmann::json> j = engine::ReadJsonFile<nlohmann::json>(f.string(), error);
        if (!j)
            engine::Debug::LogProblem("RuntimeAssetUtils: the resource \"{0}\" is not valid JSON ({1})",
                                      f.string(), error);
        else
            out.push_back(std::move(*j));
    }
    return out;
}

} // namespace framework
