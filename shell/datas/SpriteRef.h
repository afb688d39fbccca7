#pragma once
#include <string>

namespace shell {

// A sprite named in an asset: the UI resolves the name through the engine's sprite registry. Empty means
// no sprite.
using SpriteRef = std::string;

} // namespace shell
