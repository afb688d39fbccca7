#pragma once
#include "shell/profiles/Interior.h"

#include "engine/core/Math.h"

#include <string>

namespace Rezuv_Haven {

// The pool's furniture template of a kind: "Furniture_" + the kind's name.
std::string FurnitureTemplate(shell::Interior kind);
// The kind's picture in the shop and the hot bar: its family's colour, lighter for higher numbers.
engine::Color FurnitureColor(shell::Interior kind);

} // namespace Rezuv_Haven
