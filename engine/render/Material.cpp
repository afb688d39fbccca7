/*
 * Stores the settings of a surface and decodes them into the flags that drawing reads. The main
 * colour and texture have fields of their own, while other values share one list searched by name
 * and kind. SetShader derives the lighting and transparency flags from the start of the shader
 * name, and SetFloat and the keyword methods update the blend state as values arrive.
 * renderQueue() and transparent() combine these when asked.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string shader) { SetShader(std::move(shader)); }

std::shared_ptr<Material> Material::Create(const Color& color, std::string shader) {
    auto m = std::make_shared<Material>(std::move(shader));
    m->color_ = color;
    return m;
}

// The name is stored before the tests because the lambda looks at shader_, not at the argument.
// substr stops at the end of the string, so a name shorter than the prefix just fails to match.
void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    const auto starts = [&](std::string_view p) { return std::string_view(shader_).substr(0, p.size()) == p; };
    lit_ = !(starts("Unlit") || starts("Sprites") || starts("UI") || starts("Particles") || starts("Skybox"));
    shaderTransparent_ = starts("Sprites") || starts("UI") || starts("Particles");
    // A "_SrcBlend" that was set before the shader wins over these alpha-blending defaults.
    if (shaderTransparent_ && !Find("_SrcBlend", 0)) {
        srcBlend_ = BlendFactor::SrcAlpha;
        dstBlend_ = BlendFactor::OneMinusSrcAlpha;
        zWrite_ = false;
    }
}

// The kind is part of the key, so one name can hold a float and a texture side by side. The
// pointer leads into properties_ and goes stale once an entry is added.
Material::Property* Material::Find(std::string_view name, int kind) {
    for (auto& p : properties_)
        if (p.kind == kind && p.name == name) return &p;
    return nullptr;
}

const Material::Property* Material::Find(std::string_view name, int kind) const {
    return const_cast<Material*>(this)->Find(name, kind);
}

void Material::SetColor(std::string_view property, const Color& c) {
    if (property == "_Color") {
        color_ = c;
        return;
    }
    Property* p = Find(property, 1);
    if (!p) p = &properties_.emplace_back(Property{std::string(property), {}, 0, nullptr, 1});
    p->color = c;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color_;
    const Property* p = Find(property, 1);
    return p ? p->color : Color::clear();
}

void Material::SetFloat(std::string_view property, float v) {
    Property* p = Find(property, 0);
    if (!p) p = &properties_.emplace_back(Property{std::string(property), {}, 0, nullptr, 0});
    p->value = v;
    // The blend controls of the standard shader are read every draw: keep them decoded.
    const int i = static_cast<int>(v);
    // The cast drops the fraction and the clamp keeps the number inside the enum: 5.9 gives
    // SrcAlpha (5), 12 gives OneMinusSrcAlpha (10).
    if (property == "_SrcBlend") srcBlend_ = static_cast<BlendFactor>(std::clamp(i, 0, 10));
    else if (property == "_DstBlend") dstBlend_ = static_cast<BlendFactor>(std::clamp(i, 0, 10));
    else if (property == "_ZWrite") zWrite_ = i != 0;
}

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property, 0);
    return p ? p->value : 0.f;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) {
    if (property == "_MainTex") {
        mainTexture_ = std::move(t);
        return;
    }
    Property* p = Find(property, 2);
    if (!p) p = &properties_.emplace_back(Property{std::string(property), {}, 0, nullptr, 2});
    p->texture = std::move(t);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    if (property == "_MainTex") return mainTexture_;
    const Property* p = Find(property, 2);
    return p ? p->texture : nullptr;
}

// Matches a name of whatever kind; the main colour and texture count as present even when no
// texture is set.
bool Material::HasProperty(std::string_view property) const {
    if (property == "_Color" || property == "_MainTex") return true;
    for (const auto& p : properties_)
        if (p.name == property) return true;
    return false;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
    if (keyword == "_ALPHABLEND_ON" || keyword == "_ALPHAPREMULTIPLY_ON") alphaBlendKeyword_ = true;
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
    // Either keyword is enough for blending, so it stays on while the other one is still enabled.
    if (keyword == "_ALPHABLEND_ON" || keyword == "_ALPHAPREMULTIPLY_ON")
        alphaBlendKeyword_ = IsKeywordEnabled("_ALPHABLEND_ON") || IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    for (auto& [k, v] : tags_)
        if (k == tag) {
            v = value;
            return;
        }
    tags_.emplace_back(tag, value);
}

std::string Material::GetTag(std::string_view tag) const {
    for (const auto& [k, v] : tags_)
        if (k == tag) return v;
    return {};
}

// A negative override, not just -1, falls back to the shader's queue.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shaderTransparent_ ? RenderQueue::Transparent : RenderQueue::Geometry;
}

// The limit lies between the named queues: AlphaTest (2450) stays opaque unless a blend keyword is
// on, Transparent (3000) blends.
bool Material::transparent() const { return renderQueue() >= 2500 || alphaBlendKeyword_; }

} // namespace engine
