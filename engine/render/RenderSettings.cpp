/*
 * Static access to the sky, ambient, fog and sun values held by the current world's RenderSystem.
 * Each getter and setter goes through data(), and setters store what they are given without
 * clamping or checking it.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"

namespace engine {

// Looked up afresh on each call, so after a change of current world the same calls reach the new
// world's settings. Don't keep the reference across such a change.
RenderSettingsData& RenderSettings::data() { return World::Current().Get<RenderSystem>().settings(); }

// This refers to the stored pointer itself, so a later SetSkybox changes what the caller sees;
// copy it to keep the material alive.
const std::shared_ptr<Material>& RenderSettings::skybox() { return data().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { data().skybox = std::move(m); }
AmbientMode RenderSettings::ambientMode() { return data().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode m) { data().ambientMode = m; }
Color RenderSettings::ambientSkyColor() { return data().ambientSkyColor; }
void RenderSettings::SetAmbientSkyColor(const Color& c) { data().ambientSkyColor = c; }
Color RenderSettings::ambientEquatorColor() { return data().ambientEquatorColor; }
void RenderSettings::SetAmbientEquatorColor(const Color& c) { data().ambientEquatorColor = c; }
Color RenderSettings::ambientGroundColor() { return data().ambientGroundColor; }
void RenderSettings::SetAmbientGroundColor(const Color& c) { data().ambientGroundColor = c; }
float RenderSettings::ambientIntensity() { return data().ambientIntensity; }
// Kept apart from the ambient colours, which still read back as they were set.
void RenderSettings::SetAmbientIntensity(float v) { data().ambientIntensity = v; }
bool RenderSettings::fog() { return data().fog; }
void RenderSettings::SetFog(bool on) { data().fog = on; }
Color RenderSettings::fogColor() { return data().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { data().fogColor = c; }
FogMode RenderSettings::fogMode() { return data().fogMode; }
void RenderSettings::SetFogMode(FogMode m) { data().fogMode = m; }
float RenderSettings::fogDensity() { return data().fogDensity; }
// Storing a density or a distance does not change the fog mode or turn fog on.
void RenderSettings::SetFogDensity(float d) { data().fogDensity = d; }
float RenderSettings::fogStartDistance() { return data().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { data().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return data().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { data().fogEndDistance = d; }
// The caller gets a bare pointer and no ownership of the light.
Light* RenderSettings::sun() { return data().sun.get(); }
void RenderSettings::SetSun(Light* l) { data().sun = l; }

} // namespace engine
