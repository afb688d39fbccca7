#pragma once
#include "engine/render/RenderSystem.h"

namespace engine {

// The scene's sky, ambient light and fog. The sky is the skybox material's gradient ("_SkyTint" above,
// "_HorizonColor" at the horizon, "_GroundColor" below; its main colour where one is missing), or the
// camera's background colour without a skybox.
class RenderSettings {
public:
    static const std::shared_ptr<Material>& skybox();
    static void SetSkybox(std::shared_ptr<Material> m);
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode m);
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(const Color& c);
    static Color ambientEquatorColor();
    static void SetAmbientEquatorColor(const Color& c);
    static Color ambientGroundColor();
    static void SetAmbientGroundColor(const Color& c);
    // Flat ambient: the same as the sky colour.
    static Color ambientLight() { return ambientSkyColor(); }
    static void SetAmbientLight(const Color& c) { SetAmbientSkyColor(c); }
    static float ambientIntensity();
    static void SetAmbientIntensity(float v);
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static FogMode fogMode();
    static void SetFogMode(FogMode m);
    static float fogDensity();
    static void SetFogDensity(float d);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
    static Light* sun();
    static void SetSun(Light* l);

private:
    static RenderSettingsData& data();
};

} // namespace engine
