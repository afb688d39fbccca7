/*
 * Turns the traffic-car table into rows kept in file order, with the asset file and plain text
 * going through the same Read.
 */
#include "modes/Rezuv_Haven/Traffic/RawDataCarData.h"

#include "modes/Rezuv_Haven/data/HavenAsset.h"

#include "shell/datas/AssetReader.h"

#include "engine/core/Log.h"


namespace Rezuv_Haven {
namespace {

// "car1" to "car10".
bool ParseCarType(const std::string& name, Rezuv_Haven::CarTypeEnum& type) {
    // "car1" gives value 0 and "car10" gives 9. The match is exact, so "Car1" or "car11" fails and
    // leaves type untouched, which is how a bad row keeps its default.
    for (int i = 0; i < kCarTypeCount; ++i)
        if (name == "car" + std::to_string(i + 1)) {
            type = static_cast<Rezuv_Haven::CarTypeEnum>(i);
            return true;
        }
    return false;
}

} // namespace

const RawDataCarData& RawDataCarData::Shared() {
    // Loaded on the first call and kept until the program ends; later changes to the file are not
    // seen.
    static const RawDataCarData table = Load();
    return table;
}

RawDataCarData RawDataCarData::Load() {
    return Read(OpenHavenAsset(kFile));
}

RawDataCarData RawDataCarData::FromText(std::string label, std::string_view text) {
    return Read(shell::AssetReader::FromText(std::move(label), text));
}

RawDataCarData RawDataCarData::Read(const shell::AssetReader& asset) {
    RawDataCarData data;
    asset.root()["rawDataCars"].Elements([&](const shell::AssetReader::Node& n) {
        RawDataCar row;
        row.Id = n.Int("Id", 0);
        const std::string type = n.String("CarTypeEnum", "car1");
        if (!ParseCarType(type, row.CarTypeEnum))
            engine::Debug::LogProblem("{0}: \"{1}\" is no car type; car1 taken", n.path(), type);
        row.Speed = n.Float("Speed", 0);
        data.rawDataCars.push_back(row);
    });
    return data;
}

} // namespace Rezuv_Haven
