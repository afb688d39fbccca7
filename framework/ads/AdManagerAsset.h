#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace framework {

class AdManager;

// The authored fields of the ads facade as a JSON data asset (assets/framework/AdManager.json):
//
//     {"isFakeBanner": false, ..., "adsNetworkConfig": {"adsModule": "Mediation", "extras": ["<sdk key>"]},
//      "adsConfig": {"checkLoadAdsInterval": 5, "bannerPosition": "BottomCenter", "mrecPosition":
//      "TopCenter",
//                    "bannerBackgroundColor": [0, 0, 0, 0], ...},
//      "AndroidUnitId": {"Banner": "<unit>", ...}, "IOSUnitId": {...}}
//
// Enumerations are written by name (or by number). A missing field keeps its default; a malformed one logs
// an error naming the file and the field and keeps its default. Values are never written to the log.
class AdManagerAsset {
public:
    static std::string DefaultPath();
    // False (with an error line) when the file is missing or not JSON; the fields then keep their defaults.
    static bool Load(const std::string& path, AdManager& manager);
    static void Read(const nlohmann::json& asset, AdManager& manager, std::string_view source);
};

} // namespace framework
