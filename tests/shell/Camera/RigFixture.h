/*
 * Builds the camera rig, a touch field on a canvas and a bare target, for tests that step frames
 * and drag a finger. SetUp makes the rig from its template, joins the touch field to it and runs
 * one frame. It gives the rig no target, so a test calls SetTarget when it wants one. The pointers
 * only refer to objects living in the harness's world and are not freed here.
 */
#pragma once
// The camera rig as the game makes it, over a controller, a target and the hub's touch field.
#include "shell/Camera/CameraCollider.h"
#include "shell/Camera/FollowPlayer.h"
#include "shell/Camera/TouchField.h"
#include "shell/content/ControlsUi.h"
#include "shell/content/RigTemplate.h"
#include "shell/manager/GameController.h"
#include "shell/manager/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

namespace shelltest {

class RigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        controller = engine::GameObject::Create("GameController")->AddComponent<shell::GameController>();
        // The template must be registered before the next line, which makes the rig from it.
        shell::RegisterRigTemplate();
        rig = engine::Instantiate(shell::Fennick_reskin::Pool().followPlayer);
        follow = rig->GetComponent<shell::FollowPlayer>();
        collider = rig->GetComponentInChildren<shell::CameraCollider>();
        engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Canvas");
        engine::UIFactory::EnsureEventSystem();
        touch = shell::BuildTouchField(canvas->transform());
        follow->_touchField = touch;
        target = engine::GameObject::Create("pointLookAt")->transform();
        h.Step();
    }

    // A static wall on `layer`, its near face `distance` behind the origin along -z.
    static engine::GameObject* Wall(float distance, int layer = 0) {
        auto* go = engine::GameObject::Create("wall");
        go->layer = layer;
        // The box is 1 thick, so its centre lies half a unit further back: distance 2 puts it at
        // -2.5 and the near face at -2.
        go->transform()->SetPosition({0, 0, -distance - 0.5f});
        go->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 1});
        return go;
    }

    engine::Vector2 FieldCentre() const { return ui.CenterOf(touch->gameObject()); }

    engine::testing::Harness h;
    // Built on h, so h has to be declared above it.
    engine::testing::UiDriver ui{h};
    shell::GameController* controller = nullptr;
    engine::GameObject* rig = nullptr;
    shell::FollowPlayer* follow = nullptr;
    shell::CameraCollider* collider = nullptr;
    shell::TouchField* touch = nullptr;
    engine::Transform* target = nullptr;
};

} // namespace shelltest
