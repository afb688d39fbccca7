#pragma once
#include "shell/datas/SpriteRef.h"

namespace shell {

// The picture of one colour-run level.
struct LevelImageData {
    int levelId = 0;
    SpriteRef image;
};

} // namespace shell
