/*
 * Fills an AdManager's authored settings from a JSON document. Load reads and parses the file,
 * then hands the parsed object to Read, which makes one Fields reader for the root and one for
 * each nested settings object. A reader method writes to its output only after the value has
 * passed its check, so an absent, null or malformed field leaves the manager's current value
 * standing.
 */
#include "framework/ads/AdManagerAsset.h"

#include "framework/ads/AdManager.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace framework {

using nlohmann::json;

namespace {

// The table serves twice: its entries are the positions ParseViewPosition can find by name, and
// its length is the bound for positions written as numbers. Such a number is cast straight to the
// enum, not looked up here, so the nine entries must be the enumerators with values 0 to 8.
const engine::AdViewPosition kViewPositions[] = {
    engine::AdViewPosition::TopLeft,    engine::AdViewPosition::TopCenter,
    engine::AdViewPosition::TopRight,   engine::AdViewPosition::Centered,
    engine::AdViewPosition::CenterLeft, engine::AdViewPosition::CenterRight,
    engine::AdViewPosition::BottomLeft, engine::AdViewPosition::BottomCenter,
    engine::AdViewPosition::BottomRight};

// Reads the fields of one JSON object; every complaint names the asset and the field, never the value.
class Fields {
public:
    Fields(const json& object, std::string_view source, std::string prefix)
        : object_(object), source_(source), prefix_(std::move(prefix)) {}

    // An explicit null counts as absent, so it draws no log line. The pointer returned points into
    // object_ and is not a copy.
    const json* Find(const char* key) const {
        if (!object_.is_object()) return nullptr;
        auto it = object_.find(key);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    void Bad(const char* key, const char* expected) const {
        engine::Debug::LogProblem("{0}: \"{1}{2}\" is not {3}; keeping the default", source_, prefix_, key,
                                  expected);
    }
    // A nested object, or null (with an error line when the field is there but not an object).
    const json* Object(const char* key) const {
        const json* v = Find(key);
        if (v && !v->is_object()) {
            Bad(key, "an object");
            return nullptr;
        }
        return v;
    }
    // The trailing dot lets a nested reader put its prefix straight before a field name:
    // Path("adsConfig") on the root gives "adsConfig.", and a bad position is then logged as
    // "adsConfig.bannerPosition".
    std::string Path(const char* key) const { return prefix_ + key + "."; }
    std::string_view source() const { return source_; }

    void Bool(const char* key, bool& out) const {
        if (const json* v = Find(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Bad(key, "true or false");
        }
    }
    void Float(const char* key, float& out) const {
        if (const json* v = Find(key)) {
            // The range is checked as a double because converting a double beyond float's range is
            // undefined. 1e39 is therefore reported and dropped, while whole numbers and negative
            // ones pass.
            if (v->is_number() && std::fabs(v->get<double>()) <= std::numeric_limits<float>::max())
                out = v->get<float>();
            else
                Bad(key, "a number in range");
        }
    }
    // An enumeration by name (through `parse`) or by number (any value `inRange` accepts).
    template <class E, class Parse, class InRange>
    void Enum(const char* key, E& out, Parse parse, InRange inRange) const {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_string()) {
            // A text that parse does not know drops out of this branch to the shared Bad call at
            // the end; it is not tried as a number.
            if (std::optional<E> e = parse(v->get<std::string>())) {
                out = *e;
                return;
            }
        } else if (const auto n = engine::JsonInt(*v); n && inRange(*n)) {
            // The cast checks nothing itself, so inRange has to refuse whatever E cannot hold.
            out = static_cast<E>(*n);
            return;
        }
        Bad(key, "a known name");
    }
    void Color(const char* key, engine::Color& out) const {
        const json* v = Find(key);
        if (!v) return;
        // The array test comes first so that size and the elements are looked at only for a real
        // array. Exactly four numbers are needed: [0, 0, 0] is refused, as no alpha is assumed.
        // The components are passed on without clamping.
        if (v->is_array() && v->size() == 4 &&
            std::all_of(v->begin(), v->end(), [](const json& c) { return c.is_number(); })) {
            out = engine::Color((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                                (*v)[3].get<float>());
            return;
        }
        Bad(key, "an [r, g, b, a] array");
    }
    void Strings(const char* key, std::vector<std::string>& out) const {
        const json* v = Find(key);
        if (!v) return;
        // Every element is tested before the conversion, which would throw on a non-text. One
        // wrong element rejects the whole list, while an empty list passes and clears out.
        if (v->is_array() && std::all_of(v->begin(), v->end(), [](const json& s) { return s.is_string(); })) {
            out = v->get<std::vector<std::string>>();
            return;
        }
        Bad(key, "a list of texts");
    }
    // A table of format name to unit id; entries with an unknown format or a non-text id are left out.
    void UnitIds(const char* key, std::map<AdsType, std::string>& out) const {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_object()) return Bad(key, "a table of format to ad unit id");
        // Entries are merged into out one at a time, so formats the table does not list keep the
        // ids they had, and one bad entry does not stop the rest. A null id is reported here as
        // not a text, since Find's rule for null covers only the table itself.
        for (auto it = v->begin(); it != v->end(); ++it) {
            const std::optional<AdsType> type = ParseAdsType(it.key());
            if (!type) {
                engine::Debug::LogProblem("{0}: \"{1}{2}\" names no ad format: \"{3}\"", source_, prefix_,
                                          key, it.key());
            } else if (!it->is_string()) {
                engine::Debug::LogProblem("{0}: \"{1}{2}.{3}\" is not a text", source_, prefix_, key,
                                          it.key());
            } else {
                out[*type] = it->get<std::string>();
            }
        }
    }

private:
    // The object and the source name are borrowed and must outlive the reader. The prefix is owned
    // because Path returns a temporary.
    const json& object_;
    std::string_view source_;
    std::string prefix_;
};

std::optional<engine::AdViewPosition> ParseViewPosition(std::string_view name) {
    for (engine::AdViewPosition p : kViewPositions)
        if (name == engine::AdViewPositionName(p)) return p;
    return std::nullopt;
}

// Fields are looked up by key, so a misspelt key in the asset is simply never found and nothing is
// logged for it.
void ReadAdsConfig(const Fields& f, AdsConfig& c) {
    f.Bool("isTestAds", c.isTestAds);
    f.Float("checkLoadAdsInterval", c.checkLoadAdsInterval);
    f.Float("checkReloadAdsInterval", c.checkReloadAdsInterval);
    // Numbers 0 to 8 are accepted; -1 or 9 is reported and leaves bannerPosition as it was.
    f.Enum("bannerPosition", c.bannerPosition, ParseViewPosition,
           [](long long i) { return i >= 0 && i < static_cast<long long>(std::size(kViewPositions)); });
    f.Bool("shouldShowBanner", c.shouldShowBanner);
    f.Bool("isAdaptiveBanner", c.isAdaptiveBanner);
    f.Color("bannerBackgroundColor", c.bannerBackgroundColor);
    f.Bool("shouldShowAppOpen", c.shouldShowAppOpen);
    f.Float("appOpenAdsInterval", c.appOpenAdsInterval);
    f.Bool("shouldShowMREC", c.shouldShowMREC);
    // Numbers above 12 are kept: they place no MREC.
    f.Enum("mrecPosition", c.mrecPosition, ParseMRECPos,
           [](long long i) { return i >= 0 && i <= std::numeric_limits<int>::max(); });
    f.Bool("shouldShowInter", c.shouldShowInter);
    f.Float("interAdsIntervalTime", c.interAdsIntervalTime);
    f.Float("interAfterRewardTime", c.interAfterRewardTime);
    f.Bool("isShowInterWhenNoReward", c.isShowInterWhenNoReward);
    f.Bool("isDevelopment", c.isDevelopment);
}

} // namespace

std::string AdManagerAsset::DefaultPath() {
    return std::string(NINEFOLD_SOURCE_DIR) + "/assets/framework/AdManager.json";
}

// Both failures return before Read, so the manager is untouched. True means only that the root was
// an object: single fields may still have been refused and logged.
bool AdManagerAsset::Load(const std::string& path, AdManager& manager) {
    std::string error;
    engine::FileRead status = engine::FileRead::Ok;
    const std::optional<json> asset = engine::ReadJsonFile<json>(path, error, &status);
    if (status == engine::FileRead::Missing) {
        engine::Debug::LogProblem("AdManager: no ads configuration at \"{0}\"; every format stays off", path);
        return false;
    }
    if (!asset || !asset->is_object()) {
        // A file that parses to, say, a list has no parse error to quote, so the message names the
        // wrong kind of value instead.
        engine::Debug::LogProblem(
            "AdManager: the ads configuration \"{0}\" is not a JSON object ({1}); every format stays off",
            path, asset ? std::string("another kind of value") : error);
        return false;
    }
    Read(*asset, manager, path);
    return true;
}

// Works on the manager's present values, so reading a second asset into the same manager keeps
// whatever that asset leaves out. The source is used only to name the asset in log lines.
void AdManagerAsset::Read(const json& asset, AdManager& manager, std::string_view source) {
    const Fields root(asset, source, "");
    root.Bool("isFakeBanner", manager.isFakeBanner);
    root.Bool("isFakeInter", manager.isFakeInter);
    root.Bool("isFakeOpenApp", manager.isFakeOpenApp);
    root.Bool("isFakeReward", manager.isFakeReward);
    if (const json* network = root.Object("adsNetworkConfig")) {
        const Fields f(*network, source, root.Path("adsNetworkConfig"));
        // The names and the accepted numbers are listed separately, so a new AdsModuleType value
        // has to be added to both lambdas.
        f.Enum(
            "adsModule", manager.adsNetworkConfig.adsModule,
            [](std::string_view n) -> std::optional<AdsModuleType> {
                if (n == "Mediation") return AdsModuleType::Mediation;
                if (n == "AltMediation") return AdsModuleType::AltMediation;
                return std::nullopt;
            },
            [](long long i) { return i == 0 || i == 1; });
        f.Strings("extras", manager.adsNetworkConfig.extras);
    }
    if (const json* config = root.Object("adsConfig"))
        ReadAdsConfig(Fields(*config, source, root.Path("adsConfig")), manager.adsConfig);
    root.UnitIds("AndroidUnitId", manager.AndroidUnitId);
    root.UnitIds("IOSUnitId", manager.IOSUnitId);
}

} // namespace framework
