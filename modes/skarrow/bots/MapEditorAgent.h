#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace skarrow {

class AllyParkourRunner;

// A debug helper: sends its runner from one checkpoint two on, and one further each time F1 goes down,
// never past the last checkpoint.
class MapEditorAgent : public engine::Behaviour {
public:
    engine::Ref<AllyParkourRunner> allyParkourRunner;
    engine::Vector3 target{0, 0, 0};
    int indexCur = 5;

    void Update() override;
    void RunAgentEditor(int id);
    // Moves the goal on by one checkpoint (what F1 does).
    void Advance();

private:
    bool CheckpointAt(int index, engine::Vector3& at) const;
};

} // namespace skarrow
