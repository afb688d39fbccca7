/*
 * Builds render frames from small scenes and inspects the resulting lists, with no image drawn.
 * The fixture sets up a main camera, and tests add cubes, lights, sprites or outlines before
 * calling BuildFrame themselves, because the headless backend asks for no frames while the world
 * steps. Each view then shows what survived culling, split into opaque and blended draws, with
 * outlines alongside. Lighting and the overlay belong to the frame as a whole and are shared by
 * its views.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
        // The camera looks along positive z, so a cube at the origin is 10 units in front of it
        // and depth grows with z.
        cam->transform()->SetPosition({0, 0, -10});
    }
    GameObject* Cube(Vector3 at, int layer = 0) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube);
        go->layer = layer;
        go->transform()->SetPosition(at);
        return go;
    }
    // Builds a frame on the spot without stepping the world, so scene changes made just before the
    // call must already count. The view returned is a reference into the render system's frame.
    const CameraView& Build() {
        const RenderFrame& f = h.world().Get<RenderSystem>().BuildFrame();
        // The ASSERT macros only work in functions returning void, so this helper has to use
        // EXPECT.
        EXPECT_GE(f.viewCount, 1u);
        return f.views[0];
    }
    // As a member, the harness is built before SetUp runs, so the world exists when the camera
    // object is created.
    engine::testing::Harness h;
    Camera* cam = nullptr;
};
} // namespace

TEST_F(RenderSystemTest, HeadlessRendersNothingButKeepsTheScene) {
    Cube({0, 0, 0});
    h.Step(3);
    auto& rs = h.world().Get<RenderSystem>();
    EXPECT_FALSE(rs.backend().wantsFrames());
    // Three steps have passed, yet no frame was built because the backend wants none; the cube's
    // renderer stays registered all the same.
    EXPECT_EQ(rs.framesBuilt(), 0u);
    EXPECT_EQ(rs.rendererCount(), 1u);
    EXPECT_NE(h.world().Get<AudioSystem>().nullBackend(), nullptr); // and no sound card either
}

TEST_F(RenderSystemTest, CullsByLayerMaskStateAndFrustum) {
    GameObject* visible = Cube({0, 0, 0});
    Cube({0, 0, 0}, 5);                     // culled by mask
    Cube({0, 0, -20});                      // behind the camera
    Cube({500, 0, 0});                      // far to the side
    Cube({0, 1, 0})->SetActive(false);      // inactive
    Cube({0, -1, 0})->GetComponent<MeshRenderer>()->SetEnabled(false);
    // Clears bit 5 alone, so layer 0 still draws and the cube on layer 5 drops out. Each of the
    // other extra cubes fails for a different reason, which leaves one draw.
    cam->cullingMask = ~(1 << 5);
    EXPECT_EQ(Build().opaque.size(), 1u);
    EXPECT_TRUE(visible->GetComponent<MeshRenderer>()->isVisible());

    // Now only layer 5 passes. The count is one again but for the other cube, so isVisible() is
    // what tells the two cases apart.
    cam->cullingMask = 1 << 5;
    EXPECT_EQ(Build().opaque.size(), 1u);
    EXPECT_FALSE(visible->GetComponent<MeshRenderer>()->isVisible());
}

TEST_F(RenderSystemTest, BlendedDrawsGoFarToNearAfterTheQueue) {
    auto fade = Material::Create({1, 1, 1, 0.5f});
    // Keyword and queue together move a material to the blended list, as in a game's fading setup.
    fade->EnableKeyword("_ALPHABLEND_ON");
    fade->SetRenderQueue(3000);
    GameObject* near = Cube({0, 0, 0});
    GameObject* far = Cube({0, 0, 10});
    near->GetComponent<MeshRenderer>()->SetSharedMaterial(fade);
    far->GetComponent<MeshRenderer>()->SetSharedMaterial(fade);
    GameObject* sprite = GameObject::Create("Sprite");
    // Seen from z -10 the near cube is 10 away, the sprite 15 and the far cube 20, so the expected
    // order is far cube, sprite, near cube.
    sprite->transform()->SetPosition({0, 0, 5});
    sprite->AddComponent<SpriteRenderer>()->sprite = Sprite::Circle();
    Cube({0, 0, 3}); // opaque

    const CameraView& v = Build();
    ASSERT_EQ(v.opaque.size(), 1u);
    ASSERT_EQ(v.blended.size(), 3u);
    EXPECT_GT(v.blended[0].distance, v.blended[1].distance);
    EXPECT_GT(v.blended[1].distance, v.blended[2].distance);
    EXPECT_TRUE(v.blended[1].dynamic); // the sprite, between the two cubes
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndLightingFollowsSettings) {
    GameObject* ui = GameObject::Create("UI Camera");
    Camera* second = ui->AddComponent<Camera>();
    // The second camera has the higher depth and so comes later. It stays at the origin while the
    // main camera is at z -10, which lets the position check below identify it.
    second->depth = 5;
    cam->depth = 1;
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->intensity = 2;
    // Turning 90 degrees about x swings forward from (0,0,1) to (0,-1,0), a sun straight overhead.
    sun->transform()->SetEulerAngles({90, 0, 0});
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight({0.2f, 0.3f, 0.4f, 1});
    // The sky takes its top from the material's main colour and its bottom from _GroundColor.
    auto sky = Material::Create(Color::blue(), "Skybox/Procedural");
    sky->SetColor("_GroundColor", Color::green());
    RenderSettings::SetSkybox(sky);

    const RenderFrame& f = h.world().Get<RenderSystem>().BuildFrame();
    ASSERT_EQ(f.viewCount, 2u);
    EXPECT_EQ(f.views[1].position, ui->transform()->position());
    EXPECT_TRUE(f.views[0].sky.draw);
    EXPECT_EQ(f.views[0].sky.top, Color::blue());
    EXPECT_EQ(f.views[0].sky.bottom, Color::green());
    EXPECT_TRUE(f.lighting.hasSun);
    EXPECT_NEAR(f.lighting.sunDirection.y, -1.f, 1e-4f);
    // The colour is already multiplied by the intensity of 2, so its channels may exceed 1.
    EXPECT_FLOAT_EQ(f.lighting.sunColor.r, 2.f);
    // In flat mode the single ambient colour also serves as the ground colour.
    EXPECT_EQ(f.lighting.ambientGround, (Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(RenderSystemTest, OverlayPassesRunInOrderAndCanBeRemoved) {
    auto& rs = h.world().Get<RenderSystem>();
    std::vector<int> order;
    // Added first but with the higher order number, so running passes in the order they were added
    // would fail the check below.
    rs.AddOverlayPass(10, [&](OverlayList&) { order.push_back(10); });
    const int id = rs.AddOverlayPass(-5, [&](OverlayList& o) {
        order.push_back(-5);
        o.AddRect({0, 0, 10, 10}, Color::red());
    });
    rs.BuildFrame();
    EXPECT_EQ(order, (std::vector<int>{-5, 10}));
    // One rectangle is two triangles of three indices; the other pass adds no geometry.
    EXPECT_EQ(rs.lastFrame().overlay.indices().size(), 6u);
    rs.RemoveOverlayPass(id);
    order.clear();
    rs.BuildFrame();
    EXPECT_EQ(order, (std::vector<int>{10}));
}

TEST_F(RenderSystemTest, OutlinesFollowTheirVisibleMeshes) {
    GameObject* crate = Cube({0, 0, 0});
    GameObject* lid = CreatePrimitive(PrimitiveType::Cube, "Lid", crate->transform());
    lid->transform()->SetLocalPosition({0, 0.6f, 0});
    // The component sits on the crate alone, yet the lid is outlined too because it is a child
    // with a mesh.
    auto* outline = crate->AddComponent<Outline>();
    outline->outlineWidth = 4;
    EXPECT_EQ(Build().outlines.size(), 2u);
    const float near = Build().outlines[0].extrude;
    crate->transform()->SetPosition({0, 0, 20}); // three times as far: three times the world width
    // The width is meant for the screen, so the extrusion in world units grows with distance, here
    // from 10 to 30 units. Five per cent is allowed for the crate's own depth.
    EXPECT_NEAR(Build().outlines[0].extrude, near * 3, near * 0.05f);

    lid->GetComponent<MeshRenderer>()->SetEnabled(false);
    // A disabled renderer loses only its own outline, while disabling the Outline component
    // removes the rest.
    EXPECT_EQ(Build().outlines.size(), 1u);
    outline->SetEnabled(false);
    EXPECT_TRUE(Build().outlines.empty());
}
