/*
 * Reads the popup's two lists in file order; each element adds one entry, so positions match the
 * file, and an asset that can't be opened gives two empty lists.
 */
#include "modes/prison/data/PopupData.h"

#include "shell/datas/AssetReader.h"

namespace prison::Fennick_reskin {

PopupData PopupData::Load(std::string_view file) {
    PopupData data;
    const shell::AssetReader asset = shell::AssetReader::Open(file);
    if (!asset.ok()) return data;
    const shell::AssetReader::Node root = asset.root();
    root["sentences"].Elements(
        [&](const shell::AssetReader::Node& n) { data.sentences.push_back(n.AsString("")); });
    root["percent"].Elements(
        [&](const shell::AssetReader::Node& n) { data.percent.push_back(n.AsFloat(0)); });
    return data;
}

} // namespace prison::Fennick_reskin
