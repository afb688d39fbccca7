#pragma once
#include "shell/profiles/Interior.h"

namespace Rezuv_Haven {

// One row of the furniture table: the kind, its price, the count an entry starts with and the cups each
// placed piece grants. `Id` is also the index of the kind's picture and the key of its saved count.
struct RawDataItem {
    int Id = 0;
    shell::Interior Interior = shell::Interior::None;
    int Gold = 0;
    int Quantity = 1;
    int Cup = 0;
};

} // namespace Rezuv_Haven
