#pragma once
#include "shell/datas/CheckPointState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

namespace skarrow {

// A checkpoint of the course: a solid pad whose touch saves the progress and a trigger over it whose
// first entry pays. Its own transform is the respawn spot. Authored in the course scene.
class SkarrowCheckpoint : public engine::Behaviour {
public:
    int Id = 0;
    ::CheckPointState CheckPointState = ::CheckPointState::none;
    engine::Ref<engine::BoxCollider> _colliderTrigger;
    std::vector<engine::Vector3> points; // spawn and destination spots of the ally runners
    int GoldReward = 50;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void SetInfo(int checkpointComplete);
    void SetId(int id) { Id = id; }
    void SaveState();
    void ProcessSave();
    engine::Vector3 GetPoint() const;

private:
    void PayFirstTouch();
};

} // namespace skarrow
