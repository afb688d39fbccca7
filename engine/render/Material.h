#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

// The platform's blend-factor numbers, as materials store them in "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
    Zero = 0, One = 1, DstColor = 2, SrcColor = 3, OneMinusDstColor = 4, SrcAlpha = 5,
    OneMinusSrcColor = 6, DstAlpha = 7, OneMinusDstAlpha = 8, SrcAlphaSaturate = 9, OneMinusSrcAlpha = 10
};

// How a surface looks: a shader name, a main colour and texture, named float, colour and texture
// properties, keywords and a render queue. Renderers share materials; Renderer::material() makes a copy.
// Shaders: "Standard" (lit, the default), "Unlit/Color", "Unlit/Texture", "Sprites/Default", "UI/Default",
// "Particles/Standard Unlit" and "Skybox/Procedural" (colours "_SkyTint", "_HorizonColor", "_GroundColor").
class Material {
public:
    explicit Material(std::string shader = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;
    static std::shared_ptr<Material> Create(const Color& color, std::string shader = "Standard");

    std::string name;
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader);
    bool lit() const { return lit_; }

    // "_Color" and "_MainTex".
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }
    Vector2 mainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(Vector2 o) { offset_ = o; }
    Vector2 mainTextureScale() const { return scale_; }
    void SetMainTextureScale(Vector2 s) { scale_ = s; }

    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int v) { SetFloat(property, static_cast<float>(v)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    void SetOverrideTag(std::string_view tag, std::string_view value);
    std::string GetTag(std::string_view tag) const;

    // -1 means the shader's own queue (Geometry, or Transparent for the sprite, UI and particle shaders).
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int rawRenderQueue() const { return renderQueue_; }

    // What the backends read: blended when the queue is transparent or alpha blending is switched on.
    bool transparent() const;
    BlendFactor srcBlend() const { return srcBlend_; }
    BlendFactor dstBlend() const { return dstBlend_; }
    bool zWrite() const { return zWrite_; }

private:
    struct Property {
        std::string name;
        Color color;
        float value = 0;
        std::shared_ptr<Texture2D> texture;
        int kind = 0; // 0 float, 1 colour, 2 texture
    };
    Property* Find(std::string_view name, int kind);
    const Property* Find(std::string_view name, int kind) const;

    std::string shader_;
    bool lit_ = true;
    bool shaderTransparent_ = false;
    Color color_ = Color::white();
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 offset_{0, 0}, scale_{1, 1};
    std::vector<Property> properties_;
    std::vector<std::string> keywords_;
    std::vector<std::pair<std::string, std::string>> tags_;
    int renderQueue_ = -1;
    bool alphaBlendKeyword_ = false;
    BlendFactor srcBlend_ = BlendFactor::One;
    BlendFactor dstBlend_ = BlendFactor::Zero;
    bool zWrite_ = true;
};

} // namespace engine
