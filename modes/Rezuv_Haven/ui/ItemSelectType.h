#pragma once
#include <cstdint>

namespace Rezuv_Haven {

// A slot's role: an `emty` slot shows the hot bar's empty-slot picture.
enum class ItemSelectType : std::uint8_t { none = 0, emty = 1, selectItem = 2, selectItemBag = 3 };

} // namespace Rezuv_Haven
