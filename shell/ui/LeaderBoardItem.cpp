/*
 * Fills one leaderboard row from an entry, switching images on as well as off so that a reused row
 * keeps no medal or marker from its previous entry.
 */
#include "shell/ui/LeaderBoardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace shell {
namespace {

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

} // namespace

void LeaderBoardItem::SetInfo(std::shared_ptr<LeaderboardEntry> shown,
                              const std::optional<SpriteRef>& countryFlag) {
    entry = std::move(shown);
    // A null entry is stored, but the row's visuals stay as they were.
    if (!entry) return;
    if (nameText) nameText->SetText(entry->playerName);
    if (cupPointText) cupPointText->SetText(std::to_string(entry->cupPoints));
    if (rankText) {
        rankText->SetText(std::to_string(entry->rank));
        rankText->gameObject()->SetActive(entry->rank > 3);
    }
    if (nationImage) {
        ShowImage(nationImage, !entry->isPlayer);
        // A bot without a flag gets an empty sprite name; the player's row keeps its sprite, since
        // the image is hidden.
        if (!entry->isPlayer)
            nationImage->SetSprite(countryFlag ? std::string_view(*countryFlag) : std::string_view());
    }
    ShowImage(Rank1Image, entry->rank == 1);
    ShowImage(Rank2Image, entry->rank == 2);
    ShowImage(Rank3Image, entry->rank == 3);
    ShowImage(playerIndicator, entry->isPlayer);
}

} // namespace shell
