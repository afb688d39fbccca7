/*
 * Switches one material to fade mode and back, checking that the tag, blending, depth write,
 * keyword and queue set by the first step are undone by the second.
 */
#include "framework/lib/MaterialExtensions.h"

#include <gtest/gtest.h>

using engine::BlendFactor;
using engine::Material;
using framework::MaterialExtensions;

TEST(MaterialExtensionsTest, FadeAndBackToOpaque) {
    Material m;
    MaterialExtensions::ToFadeMode(m);
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    EXPECT_EQ(m.srcBlend(), BlendFactor::SrcAlpha);
    EXPECT_EQ(m.dstBlend(), BlendFactor::OneMinusSrcAlpha);
    EXPECT_FALSE(m.zWrite());
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(m.renderQueue(), 3000);
    EXPECT_TRUE(m.transparent());

    MaterialExtensions::ToOpaqueMode(m);
    EXPECT_EQ(m.GetTag("RenderType"), "");
    EXPECT_EQ(m.srcBlend(), BlendFactor::One);
    EXPECT_EQ(m.dstBlend(), BlendFactor::Zero);
    EXPECT_TRUE(m.zWrite());
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    // Reads the stored queue value, which is -1 after the reset.
    EXPECT_EQ(m.rawRenderQueue(), -1);
    EXPECT_FALSE(m.transparent());
}
