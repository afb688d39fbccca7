/*
 * Reads the furniture JSON into rows and looks them up by id. Load takes the text from disk and
 * FromText takes it from a string; both end in Read, so they share its field defaults.
 */
#include "modes/Rezuv_Haven/data/RawDataItemData.h"

#include "shell/datas/AssetReader.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Rezuv_Haven {
namespace {

RawDataItemData Read(const shell::AssetReader& asset) {
    RawDataItemData data;
    asset.root()["rawDataItems"].Elements([&](const shell::AssetReader::Node& n) {
        RawDataItem row;
        row.Id = n.Int("Id", 0);
        // A kind that cannot be resolved leaves None, yet the row is still added, so positions in
        // the vector follow the JSON's order.
        if (const auto kind = n["Interior"].AsEnum<shell::Interior>()) row.Interior = *kind;
        row.Gold = n.Int("Gold", 0);
        row.Quantity = n.Int("Quantity", 1);
        row.Cup = n.Int("Cup", 0);
        data.rawDataItems.push_back(row);
    });
    return data;
}

} // namespace

std::string RawDataItemData::Directory() {
    // parent_path drops the last component, so X/shell becomes X/Rezuv_Haven.
    return (std::filesystem::path(shell::AssetReader::Directory()).parent_path() / "Rezuv_Haven").string();
}

RawDataItemData RawDataItemData::Load() {
    const std::string path = Directory() + "/" + kFile;
    std::ifstream in(path);
    if (!in) {
        engine::Debug::LogProblem("Cannot read {0}: the furniture table is empty", path);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(kFile, text.str());
}

RawDataItemData RawDataItemData::FromText(std::string label, std::string_view text) {
    return Read(shell::AssetReader::FromText(std::move(label), text));
}

// The first match wins when ids repeat. The pointer aims into rawDataItems, so it dangles once
// that vector reallocates or the table is gone.
const RawDataItem* RawDataItemData::Find(int id) const {
    for (const RawDataItem& row : rawDataItems)
        if (row.Id == id) return &row;
    return nullptr;
}

} // namespace Rezuv_Haven
