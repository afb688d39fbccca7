#include "app/GameReaders.h"

namespace app {

engine::testing::GameProbe MakeGameProbe() {
    engine::testing::GameProbe probe;
    return probe;
}

} // namespace app
