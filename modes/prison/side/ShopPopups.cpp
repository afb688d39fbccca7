/*
 * Opens two shop popups behind an isTrigger flag, which makes a repeated SetInfo do nothing;
 * ShopUi's close button clears its flag again.
 */
#include "modes/prison/side/ShopPopups.h"

#include "engine/ui/Button.h"

namespace prison {

void ShopUi::Start() {
    if (btnClose) btnClose->onClick.AddListener(this, [this] { Close(); });
}

void ShopUi::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    Show();
}

void ShopUi::Close() {
    isTrigger = false;
    Hide();
}

void ShopUiNew::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    Show();
}

} // namespace prison
