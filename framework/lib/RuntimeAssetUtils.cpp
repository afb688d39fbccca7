#include "framework/lib/RuntimeAssetUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace framework {

namespace fs = std::filesystem;

std::string& RuntimeAssetUtils::resourcesRoot() {
    static std::string root = std::string(NINEFOLD_SOURCE_DIR) + "/assets/resources";
    return root;
}

std::optional<std::string> RuntimeAssetUtils::ResolvePath(std::string_view path) {
    const fs::path rel(path);
    const bool climbs =
        std::any_of(rel.begin(), rel.end(), [](const fs::path& part) { return part == ".."; });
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
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Debug::LogProblem("RuntimeAssetUtils: no resource at \"{0}\"", path);
        return std::nullopt;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        engine::Debug::LogProblem("RuntimeAssetUtils: the resource \"{0}\" is not valid JSON", path);
        return std::nullopt;
    }
    return j;
}

std::vector<nlohmann::json> RuntimeAssetUtils::GetDataAssetsFromResources(std::string_view path) {
    std::vector<nlohmann::json> out;
    const std::optional<std::string> dir = path.empty() ? std::optional(resourcesRoot()) : ResolvePath(path);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return out;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(*dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded())
            engine::Debug::LogProblem("RuntimeAssetUtils: the resource \"{0}\" is not valid JSON",
                                      f.string());
        else
            out.push_back(std::move(j));
    }
    return out;
}

} // namespace framework
