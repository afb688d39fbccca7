/*
 * Checks the built-in meshes, material state, per-renderer material copies, font measuring and
 * decoding, and tweens on materials. The mesh test runs once for each row of a table that pairs a
 * shape with its expected size. The plain material and font tests call their objects directly,
 * while those that need game objects or passing time build a Harness first and step it by hand.
 * The later material tests rely on one ownership rule: asking a renderer for its material gives it
 * a copy of its own, so changes no longer reach the shared one.
 */
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

struct PrimitiveCase {
    PrimitiveType type;
    // Full extent of the mesh bounds, not half of it; a flat shape has a zero on its thin axis.
    Vector3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Back-face culling needs every triangle wound outwards, agreeing with its vertex normals.
TEST_P(PrimitiveMeshTest, SizeAndOutwardWinding) {
    const Mesh& m = *Mesh::Primitive(GetParam().type);
    const Vector3 size = m.bounds().size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-3f);
    // The loop below uses one index for both vertices and normals, so differing sizes must end the
    // test here instead of reading past an array.
    ASSERT_EQ(m.vertices.size(), m.normals.size());
    ASSERT_EQ(m.vertices.size(), m.uv.size());
    ASSERT_EQ(m.triangles.size() % 3, 0u);
    int checked = 0;
    for (std::size_t i = 0; i < m.triangles.size(); i += 3) {
        const auto a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        ASSERT_LT(std::max({a, b, c}), m.vertices.size());
        // The cross product points to the side from which a, b, c run in the expected order. For
        // a=(0,0,0), b=(1,0,0), c=(0,1,0) it gives (0,0,1), and swapping b and c flips it.
        const Vector3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (glm::length(n) < 1e-7f) continue; // degenerate at the poles
        // On a curved surface the three corner normals differ, so their sum stands in for the
        // face's direction. Only the sign of the dot product counts, hence nothing is normalised.
        EXPECT_GT(glm::dot(n, m.normals[a] + m.normals[b] + m.normals[c]), 0.f) << "triangle " << i / 3;
        ++checked;
    }
    // Without this, a mesh that is empty or has only degenerate triangles would pass with nothing
    // tested.
    EXPECT_GT(checked, 0);
}

// Capsule and cylinder are twice as tall as they are wide. The plane lies flat in x and z, whereas
// the quad stands upright in x and y.
INSTANTIATE_TEST_SUITE_P(All, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}));

TEST(MaterialTest, FadeAndOpaqueModesSwitchBlendingAndQueue) {
    Material m;
    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
    EXPECT_FALSE(m.transparent());

    // The fading setup as game code applies it, row by row.
    m.SetOverrideTag("RenderType", "Transparent");
    // Blend factors go in as plain integers and come back as enum values: 5 reads as SrcAlpha and
    // 10 as OneMinusSrcAlpha, while GetInt still returns the raw number.
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(3000);
    EXPECT_TRUE(m.transparent());
    EXPECT_EQ(m.srcBlend(), BlendFactor::SrcAlpha);
    EXPECT_EQ(m.dstBlend(), BlendFactor::OneMinusSrcAlpha);
    EXPECT_FALSE(m.zWrite());
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    EXPECT_EQ(m.GetInt("_DstBlend"), 10);

    m.SetOverrideTag("RenderType", "");
    m.SetInt("_SrcBlend", 1);
    m.SetInt("_DstBlend", 0);
    m.SetInt("_ZWrite", 1);
    m.DisableKeyword("_ALPHABLEND_ON");
    // A queue of -1 drops the override, so the material reports Geometry again, as it did when
    // new.
    m.SetRenderQueue(-1);
    EXPECT_FALSE(m.transparent());
    EXPECT_TRUE(m.zWrite());
    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
    // Disabling a keyword that was never enabled, as done above for two of them, must leave no
    // entry behind.
    EXPECT_TRUE(m.shaderKeywords().empty());
}

TEST(MaterialTest, NamedPropertiesKeepTheirKinds) {
    Material m;
    m.SetFloat("_Arc2", 360.f);
    m.SetColor("_EmissionColor", Color::red());
    // This is the property behind color(), so setting it by name and reading it through the
    // accessor must agree.
    m.SetColor("_Color", Color::green());
    EXPECT_FLOAT_EQ(m.GetFloat("_Arc2"), 360.f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::red());
    EXPECT_EQ(m.color(), Color::green());
    EXPECT_TRUE(m.HasProperty("_Arc2"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading a property that was never set yields zero and is not an error; HasProperty is the
    // way to tell the two apart.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.f);
    m.EnableKeyword("_EMISSION");
    // Keywords behave as a set: enabling one twice stores it once.
    m.EnableKeyword("_EMISSION");
    EXPECT_EQ(m.shaderKeywords().size(), 1u);
}

TEST(MaterialTest, RendererMaterialIsAnOwnCopyOfTheSharedOne) {
    engine::testing::Harness h;
    auto shared = Material::Create(Color::white());
    GameObject* a = CreatePrimitive(PrimitiveType::Cube);
    GameObject* b = CreatePrimitive(PrimitiveType::Cube);
    a->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    b->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);

    // The first call makes the copy and installs it in the renderer, which is why a's
    // sharedMaterial() differs from the original at the end while b still holds it.
    Material* own = a->GetComponent<MeshRenderer>()->material();
    own->SetColor(Color::red());
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->material(), own); // one copy, kept
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial(), shared);
    EXPECT_NE(a->GetComponent<MeshRenderer>()->sharedMaterial(), shared);
}

TEST(FontTest, MeasuresAndDecodes) {
    const Font& f = *Font::Default();
    EXPECT_GT(f.lineHeight(), 0.9f);
    const float w = f.MeasureWidth("Play", 40.f);
    EXPECT_GT(w, 40.f);
    // Widths add up exactly, so no extra spacing is applied where the two words meet.
    EXPECT_NEAR(f.MeasureWidth("PlayPlay", 40.f), 2 * w, 1e-3f);
    // Measuring stops at the line break: the longer second line does not count.
    EXPECT_FLOAT_EQ(f.MeasureWidth("ab\ncdefgh", 20.f), f.MeasureWidth("ab", 20.f));
    EXPECT_TRUE(f.GetGlyph(U'A').visible);
    EXPECT_FALSE(f.GetGlyph(U' ').visible);

    // Two bytes for é, a plain x, then 0xFF, which never occurs in valid UTF-8. NextCodepoint
    // moves i past what it read, so i goes 0, 2, 3, 4, and a bad byte yields U+FFFD without
    // stalling.
    std::string s = "\xC3\xA9x\xFF";
    std::size_t i = 0;
    EXPECT_EQ(Font::NextCodepoint(s, i), U'\u00E9');
    EXPECT_EQ(Font::NextCodepoint(s, i), U'x');
    EXPECT_EQ(Font::NextCodepoint(s, i), U'\uFFFD');
    EXPECT_EQ(i, s.size());
    std::string cut = "\xE2\x82"; // a three-byte sequence cut short
    i = 0;
    EXPECT_EQ(Font::NextCodepoint(cut, i), U'\uFFFD');
}

TEST(MaterialTweenTest, FadesAndColoursOverTime) {
    engine::testing::Harness h; // 60 frames a second
    GameObject* stair = CreatePrimitive(PrimitiveType::Cube, "Stair");
    auto* r = stair->GetComponent<MeshRenderer>();
    // Calling material() first gives the renderer its own copy, and sharedMaterial() then hands
    // out that same copy as a shared pointer for the tweens.
    r->material()->SetColor({1, 0.5f, 0, 1});
    auto mat = r->sharedMaterial();
    bool done = false;
    // Linear easing makes the halfway value easy to predict: alpha runs from 1 to 0 in 0.5 s, so
    // it is near 0.5 after 0.25 s. The two waits add up to 0.55 s, just past the end.
    TweenFade(mat, 0.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    TweenFloat(mat, 0.f, "_Arc2", 1.f).SetEase(Ease::Linear);
    h.StepSeconds(0.25);
    EXPECT_NEAR(mat->color().a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(mat->color().g, 0.5f); // only the alpha moves
    h.StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(mat->color().a, 0.f);

    // A material that goes away mid-tween is left alone.
    TweenColor(mat, Color::red(), 1.f);
    const std::weak_ptr<Material> gone = mat;
    // Both owners have to let go: this local pointer here, and the renderer when its object is
    // destroyed. The 120 frames last two seconds, longer than the one-second tween, and expired()
    // then shows that no tween kept the material alive.
    mat.reset();
    Object::Destroy(stair);
    h.Step(120);
    EXPECT_TRUE(gone.expired());
}
