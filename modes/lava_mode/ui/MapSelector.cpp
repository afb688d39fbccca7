/*
 * Deals a map onto one vote card and counts the taps on it. RandomMap fills the card and rewires
 * its button; each accepted tap then reads the count back through Votes, writes it plus one and
 * runs the callback. The text is the count's storage, so whatever rewrites it changes the vote.
 */
#include "modes/lava_mode/ui/MapSelector.h"

#include "modes/lava_mode/data/LMConfig.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <string>

namespace lava_mode::LavaMode {

engine::Text* MapSelector::TxtVote() const {
    return _txtVote.get();
}

int MapSelector::Votes() const {
    if (!_txtVote) return 0;
    const std::string& text = _txtVote->text();
    // Stays 0 when the text is empty or doesn't start with a number, as from_chars leaves it
    // untouched on failure.
    int votes = 0;
    std::from_chars(text.data(), text.data() + text.size(), votes);
    return votes;
}

void MapSelector::RandomMap(int indexRandomMap, int indexRandomPlayer, std::function<void()> callback) {
    // Kept 1-based: dealing map 0 stores 1. An index outside the list is stored too, but leaves
    // the previous picture and name.
    _indexRandomMap = indexRandomMap + 1;
    _isLocked = false;
    const std::vector<Map>& list = LMConfig::Current().ListMap();
    if (indexRandomMap >= 0 && static_cast<std::size_t>(indexRandomMap) < list.size()) {
        const Map& map = list[static_cast<std::size_t>(indexRandomMap)];
        if (_avt)
            if (auto sprite = engine::SpriteRegistry::Find(map.Avt)) _avt->SetSprite(sprite);
        if (_name) _name->SetText(map.Name);
    }
    if (_txtVote) _txtVote->SetText(std::to_string(indexRandomPlayer));
    if (!_btnVote) return;
    // Cards are dealt repeatedly; without this, a second deal would make one tap add two votes and
    // run the old callback as well.
    _btnVote->onClick.RemoveAllListeners();
    _btnVote->onClick.AddListener(this, [this, callback = std::move(callback)] {
        if (_isLocked) return;
        if (_txtVote) _txtVote->SetText(std::to_string(Votes() + 1));
        if (callback) callback();
    });
}

} // namespace lava_mode::LavaMode
