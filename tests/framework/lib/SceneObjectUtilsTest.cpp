/*
 * Covers the helpers for scene lookup, child objects, lists and transforms, with a fresh harness
 * for each fixture test. Child removal needs a frame to pass before it shows. The transform test
 * keeps working on one object, so its later expectations build on the values left by earlier
 * steps.
 */
#include "framework/lib/SceneObjectUtils.h"
#include "framework/lib/TransformUtils.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using framework::GameObjectUtils;
using framework::SceneObjectUtils;
using framework::TransformUtils;

namespace {
// Gives CreateChild<Marker> a component type to find on the object built from the template.
class Marker : public Behaviour {};

class SceneObjectUtilsTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};
} // namespace

TEST_F(SceneObjectUtilsTest, SceneIndexByFileName) {
    // The lookup finds "Home" in "Scenes/Home.scene", so the folder and the extension do not count
    // towards the name.
    h.SetBuildTable({{0, "Loading", nullptr}, {1, "Scenes/Home.scene", nullptr}, {2, "LM_Map_1", nullptr}});
    EXPECT_EQ(SceneObjectUtils::GetSceneIndexByName("Loading"), 0);
    EXPECT_EQ(GameObjectUtils::GetSceneIndexByName("Home"), 1);
    EXPECT_EQ(SceneObjectUtils::GetSceneIndexByName("LM_Map_1"), 2);
    h.ClearLogs();
    EXPECT_EQ(SceneObjectUtils::GetSceneIndexByName("home"), -1) << "names are case-sensitive";
    EXPECT_EQ(h.CountLogged("Scene with name home not found in Build Settings."), 1);
}

TEST_F(SceneObjectUtilsTest, ChildrenAreMadeFromTemplatesAndClearedAtTheEndOfTheFrame) {
    Templates::Register("MarkerChild", [](GameObject& root) { root.AddComponent<Marker>(); });
    Transform* parent = GameObject::Create("Parent")->transform();
    Marker* m = SceneObjectUtils::CreateChild<Marker>(parent, "MarkerChild");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform()->parent(), parent);
    SceneObjectUtils::CreateChild(parent, "MarkerChild");
    SceneObjectUtils::ClearAllChild(parent);
    // Both children still count until the frame ends, so code that clears and refills a parent in
    // one frame sees old and new children together.
    EXPECT_EQ(parent->childCount(), 2);
    h.Step();
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(SceneObjectUtilsTest, ListOperations) {
    // Equality looks at kind alone, while tag remembers the starting position and so makes the
    // order of equal elements visible.
    struct Hex {
        char kind;
        int tag;
        bool operator==(const Hex& o) const { return kind == o.kind; }
    };
    std::vector<Hex> list{{'A', 0}, {'X', 1}, {'B', 2}, {'X', 3}};
    // A0 X1 B2 X3 becomes A0 B2 X3 X1. Elements that do not match keep their order, and the -1 of
    // the search value does not enter the list.
    SceneObjectUtils::MoveHexTypeToEnd(list, Hex{'X', -1});
    std::vector<int> tags;
    for (const Hex& hx : list)
        tags.push_back(hx.tag);
    EXPECT_EQ(tags, (std::vector<int>{0, 2, 3, 1})) << "the moved ones end up reversed";

    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    SceneObjectUtils::Shuffle(numbers);
    // The shuffled order is not predictable, so sorting checks just that no number was lost or
    // doubled.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SceneObjectUtilsTest, TransformAxesAreSetNotAdded) {
    Transform* parent = GameObject::Create("P")->transform();
    // Moving the parent to x = 10 makes local and world coordinates differ on that axis.
    parent->SetPosition({10, 0, 0});
    Transform* t = GameObject::Create("T", parent)->transform();
    t->SetLocalPosition({1, 2, 3});

    // The last argument picks local (true) or world (false) space. The parent sits at y = 0, so
    // world y 7 is also local y 7.
    TransformUtils::SetY(TransformUtils::SetX(t, 5, true), 7, false);
    EXPECT_EQ(t->localPosition(), (Vector3{5, 7, 3}));
    TransformUtils::SetX(t, 0, false);
    // World x 0 under a parent at 10 is local 0 - 10 = -10.
    EXPECT_NEAR(t->localPosition().x, -10, 1e-5);
    TransformUtils::ScaleZ(t, 4);
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 4}));

    t->SetRotation(Euler(30, 0, 0));
    TransformUtils::RotateY(t, 90, false);
    const Vector3 e = t->eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 90, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
    // Repeating the same call leaves y at 90; an added rotation would give 180.
    TransformUtils::RotateY(t, 90, false);
    EXPECT_NEAR(t->eulerAngles().y, 90, 1e-3);
}

TEST_F(SceneObjectUtilsTest, DestroyedTransformIsReportedAndLeftAlone) {
    GameObject* go = GameObject::Create("Gone");
    // Taken before the destruction, so that SetX receives a reference whose target is gone.
    Ref<Transform> ref(go->transform());
    Object::DestroyImmediate(go);
    EXPECT_EQ(TransformUtils::SetX(ref, 1, false), nullptr);
    EXPECT_EQ(TransformUtils::RotateZ(nullptr, 1, true), nullptr);
    // One report comes from the destroyed reference and one from the plain null pointer.
    EXPECT_EQ(h.CountLogged("transform is null"), 2);
}
