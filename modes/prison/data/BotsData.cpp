/*
 * Reads the tuning of the two bot kinds from one asset, starting from the struct's defaults and
 * replacing only values that pass their check. Opening and parsing are separate steps, so an asset
 * that is already open can be parsed too.
 */
#include "modes/prison/data/BotsData.h"

#include "shell/datas/AssetReader.h"

namespace prison::Fennick_reskin {
namespace {

void ReadNonNegative(const shell::AssetReader::Node& n, const char* key, float& out) {
    // The current value doubles as the fallback, so a missing field leaves it as it was. Zero is
    // accepted.
    const float v = n.Float(key, out);
    if (v < 0)
        n[key].Error("is below 0");
    else
        out = v;
}

BotTuning Read(const shell::AssetReader::Node& n, bool hasHealth) {
    BotTuning t;
    ReadNonNegative(n, "distanceAtk", t.distanceAtk);
    ReadNonNegative(n, "speedMove", t.speedMove);
    ReadNonNegative(n, "speedTarget", t.speedTarget);
    ReadNonNegative(n, "agentRadius", t.agentRadius);
    // The guards' HpMax is not read from the asset and stays at the default.
    if (!hasHealth) return t;
    const float hp = n.Float("HpMax", t.HpMax);
    if (hp <= 0)
        n["HpMax"].Error("is not above 0");
    else
        t.HpMax = hp;
    return t;
}

} // namespace

BotsData BotsData::FromAsset(const shell::AssetReader& asset) {
    BotsData data;
    if (!asset.ok()) return data;
    const shell::AssetReader::Node root = asset.root();
    data.police = Read(root["police"], false);
    data.chef = Read(root["chef"], true);
    return data;
}

BotsData BotsData::Load(const char* file) {
    return FromAsset(shell::AssetReader::Open(file));
}

const BotsData& BotsData::Get() {
    // The result is kept for the rest of the program; later edits to the file don't reach it.
    static const BotsData data = Load();
    return data;
}

} // namespace prison::Fennick_reskin
