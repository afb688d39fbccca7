#pragma once

namespace shell::ShopLayout {

// The shop covers the screen except its preview frame, a window in the top band (in 0..1 of the screen,
// from the bottom left) through which the preview camera shows the figure. The window sits in the home
// screen's gap between its side buttons and its cards, so nothing of the hub shows through it.
inline constexpr float kBandBottom = 0.6f; // the tabs and the cells lie below
inline constexpr float kFrameX = 0.278f, kFrameY = 0.61f, kFrameW = 0.222f, kFrameH = 0.296f;

} // namespace shell::ShopLayout
