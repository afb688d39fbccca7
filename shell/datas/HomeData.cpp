/*
 * Turns the authored card list into home cards, at most one for each mode, in the order of the
 * asset.
 */
#include "shell/datas/HomeData.h"

#include <algorithm>

namespace shell {

HomeData HomeData::FromAsset(const AssetReader::Node& root) {
    HomeData d;
    root["cards"].Elements([&](const AssetReader::Node& n) {
        const auto type = n["gameType"].AsEnum<GameType>();
        // An entry without a usable mode is skipped, and the remaining cards are still read.
        if (!type || *type == GameType::None) {
            if (type) n["gameType"].Error("is no mode");
            return;
        }
        // Looks only at cards accepted so far, so the first card of a mode wins.
        if (std::any_of(d.cards.begin(), d.cards.end(),
                        [&](const HomeCardData& c) { return c.gameType == *type; }))
            return n["gameType"].Error("has a card already");
        HomeCardData c;
        c.gameType = *type;
        c.name = n.String("name", EnumName(*type));
        c.description = n.String("description", "");
        c.color = n.ColorValue("color", c.color);
        // Negative times are raised to 0.
        c.animationDelay = std::max(0.f, n.Float("animationDelay", c.animationDelay));
        c.animationDuration = std::max(0.f, n.Float("animationDuration", c.animationDuration));
        c.playable = n.Bool("playable", false);
        d.cards.push_back(std::move(c));
    });
    return d;
}

} // namespace shell
