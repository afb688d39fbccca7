#pragma once
#include "engine/core/Behaviour.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace lava_mode::LavaMode {

// One card of the map vote: the map's picture and name, its vote count (the card's only record of its
// votes) and the vote button.
class MapSelector : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::Image> _avt;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _txtVote;
    engine::Ref<engine::Button> _btnVote;

    engine::Text* TxtVote() const;
    int IndexRandomMap() const { return _indexRandomMap; }
    // The count the vote text shows (0 when it shows no number).
    int Votes() const;

    // Deals map `indexRandomMap` (0-based) with `indexRandomPlayer` votes; a tap adds one and calls back.
    void RandomMap(int indexRandomMap, int indexRandomPlayer, std::function<void()> callback);
    // A locked card ignores taps (one vote per deal).
    void SetLocked(bool locked) { _isLocked = locked; }

private:
    int _indexRandomMap = 1;
    bool _isLocked = false;
};

} // namespace lava_mode::LavaMode
