#pragma once
#include "engine/core/Behaviour.h"

namespace prison::Fennick_reskin {

// A fresh run at its first frame: the course's save reset, the play time marked as finished once, then a
// 3 s wait.
class ReloadScene : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Reload()); }

private:
    engine::IEnumerator Reload();
};

} // namespace prison::Fennick_reskin
