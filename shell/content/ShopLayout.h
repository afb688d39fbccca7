#pragma once

namespace shell::ShopLayout {

// The shop's preview frame is the screen's top band, from this height (0..1 of the screen) up: the
// preview camera draws it, the shop's backdrop covers the rest.
inline constexpr float kPreviewBottom = 0.6f;

} // namespace shell::ShopLayout
