#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {
class AssetReader;
}

namespace Rezuv_Haven {

enum class CarTypeEnum : std::uint8_t { car1, car2, car3, car4, car5, car6, car7, car8, car9, car10 };
inline constexpr int kCarTypeCount = 10;

// One traffic-car body: its navigation speed (m/s).
struct RawDataCar {
    int Id = 0;
    Rezuv_Haven::CarTypeEnum CarTypeEnum = Rezuv_Haven::CarTypeEnum::car1;
    float Speed = 0;
};

// The traffic-car table (assets/Rezuv_Haven/traffic_cars.json): row i belongs to a traffic car's body i.
class RawDataCarData {
public:
    static constexpr const char* kFile = "traffic_cars.json";

    std::vector<RawDataCar> rawDataCars;

    // The mode's table, read once. A bad row is reported and keeps its defaults; a missing file gives an
    // empty table.
    static const RawDataCarData& Shared();
    static RawDataCarData Load();
    static RawDataCarData FromText(std::string label, std::string_view text);

private:
    static RawDataCarData Read(const shell::AssetReader& asset);
};

} // namespace Rezuv_Haven
