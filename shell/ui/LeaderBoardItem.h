#pragma once
#include "shell/datas/SpriteRef.h"
#include "shell/ui/LeaderboardEntry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace shell {

// One row of the leaderboard lists: flag, name, cups, rank or medal, and the player's marker.
class LeaderBoardItem : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::Image> nationImage;
    engine::Ref<engine::Text> cupPointText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> Rank1Image;
    engine::Ref<engine::Image> Rank2Image;
    engine::Ref<engine::Image> Rank3Image;
    engine::Ref<engine::Image> playerIndicator;

    std::shared_ptr<LeaderboardEntry> entry;
    int rank = 0; // nothing writes it

    int Rank() const { return rank; }
    bool IsPlayer() const { return entry && entry->isPlayer; }

    // Medals for ranks 1 to 3, the number above 3, neither at 0 or below; a bot's row shows its flag, the
    // player's row none.
    void SetInfo(std::shared_ptr<LeaderboardEntry> shown, const std::optional<SpriteRef>& countryFlag);
};

} // namespace shell
