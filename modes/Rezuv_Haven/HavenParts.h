#pragma once

namespace shell::Fennick_reskin {
class Player;
}

namespace Rezuv_Haven {

class IGRezuvHavenPanel;
class ItemSelectController;
class ItemShopController;
class PlayerBuildItem;
class PlayerWing;
class ShopItemRezuvHavenPanel;

// The haven's parts as the persistent interface and the shared player hold them; null when missing.
// For calls, not for per-frame use (each looks its part up).
IGRezuvHavenPanel* Hud();
ItemSelectController* HotBar();
ItemShopController* ShopList();
ShopItemRezuvHavenPanel* ShopPanel();
shell::Fennick_reskin::Player* SharedPlayer();
PlayerBuildItem* BuildPart();
PlayerWing* WingPart();
// Whether the furniture shop is open.
bool IsOpenBag();

} // namespace Rezuv_Haven
