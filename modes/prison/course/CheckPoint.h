#pragma once
#include "shell/datas/CheckPointState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

namespace prison {

// One checkpoint of the course, in its owner's list at position ID. The player reaches it by walking within
// `activationDistance` or into its trigger; the first reach saves it, pays and opens the checkpoint popup.
class CheckPoint : public engine::Behaviour {
public:
    int ID = 0;
    CheckPointState checkPointState = CheckPointState::none;
    float activationDistance = 1.5f;                // metres, inclusive
    engine::Ref<engine::MeshRenderer> meshRenderer; // the marker; the object's own when unset
    std::string vfxCheckPoint;                      // template of the reach effect; empty when unset
    engine::Ref<engine::GameObject> vfxComplete;    // completion decoration

    void SetID(int id) { ID = id; }
    // At scene start: completed when the saved checkpoint `check_point_completed` is at or past it.
    void SetInfo(int check_point_completed);
    void SaveState();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void ProcessSave();
    void SpawnEffect();
    void ShowCompleted();
    void MissingField(const char* field) const;
};

} // namespace prison
