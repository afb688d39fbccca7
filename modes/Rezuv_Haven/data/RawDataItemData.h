#pragma once
#include "modes/Rezuv_Haven/data/RawDataItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Rezuv_Haven {

// The furniture table (assets/Rezuv_Haven/furniture.json): one row per Interior value, in order.
class RawDataItemData {
public:
    static constexpr const char* kFile = "furniture.json";

    std::vector<RawDataItem> rawDataItems;

    // Reads the mode's asset. A row with a bad field is reported (file and field named) and keeps that
    // field's default; a missing file gives an empty table.
    static RawDataItemData Load();
    static RawDataItemData FromText(std::string label, std::string_view text);
    // The row whose Id is `id`, or null.
    const RawDataItem* Find(int id) const;

    // The folder of the mode's assets: assets/Rezuv_Haven beside the shell's.
    static std::string Directory();
};

} // namespace Rezuv_Haven
