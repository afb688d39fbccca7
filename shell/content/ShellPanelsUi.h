#pragma once

namespace engine {
class Transform;
}

namespace shell {

class AdsBreakPanel;
class IdleInterPanel;
class LosePanel;
class RatingPanel;
class RevivePanel;
class ShopPanel;
class WinPanel;

// Builders of the shell's shared panels under the interface canvas, each at canvas/<class name>, hidden.
WinPanel* BuildWinPanel(engine::Transform* canvas);
LosePanel* BuildLosePanel(engine::Transform* canvas);
RevivePanel* BuildRevivePanel(engine::Transform* canvas);
RatingPanel* BuildRatingPanel(engine::Transform* canvas);
AdsBreakPanel* BuildAdsBreakPanel(engine::Transform* canvas);
IdleInterPanel* BuildIdleInterPanel(engine::Transform* canvas);
ShopPanel* BuildShopPanel(engine::Transform* canvas);

// The shop's cell, registered with the shell's templates.
inline constexpr const char* kShopItemTemplate = "ShopItem";
void RegisterShopTemplates();

} // namespace shell
