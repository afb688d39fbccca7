/*
 * Draws a RenderFrame with OpenGL 3.3: the views first, then a pixel-space overlay, into the
 * window's back buffer. Create sets up the shared programs and buffers. Render then frees released
 * GPU objects, clears the target and runs each view through opaque meshes, outlines, sky and
 * blended items. Meshes and textures are uploaded on first use and again when their version
 * changes, in caches keyed by id. The drawing steps share one instance buffer whose order must
 * match the order in which they index it, and they pass GL state on to each other. Capture has to
 * come before Present.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/window/Window.h"

// Must stand before the GL headers: glext.h declares the newer entry points as functions only when
// this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Has no #version line, because UseMesh puts one in front together with the variant's defines.
// Attributes 3 to 8 are the six vec4s of Instance. With a scale of 2 along x the squared scale is
// 4, so a normal's x of 1 becomes 2 * 1/4 = 0.5, the inverse scale that keeps normals
// perpendicular. The fragment shader normalises the result.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUv;
uniform mat4 uViewProj;
uniform int uOutline; // 1: a highlight shell pushed out along the normals by iUv.x world units
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = model * vec4(aPos, 1.0);
    // Inverse-transpose of rotation x scale without an inverse: divide by the squared axis scales.
    vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-8)));
    if (uOutline == 1) w.xyz += normalize(vNormal) * iUv.x;
    vWorld = w.xyz;
    vUv = aUv * iUv.xy + iUv.zw;
    vColor = iColor;
    gl_Position = uViewProj * w;
}
)";

// Compiled once per number of point lights, fog and texture use: constant loops and no dead work are
// what keeps a software rasteriser fast.
const char* kMeshFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uLit;
uniform int uHasSun;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbEquator;
uniform vec3 uAmbGround;
#if POINTS > 0
uniform vec4 uPointPos[POINTS];
uniform vec3 uPointColor[POINTS];
#endif
uniform vec3 uCamPos;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 base = texture(uTex, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    vec3 col = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 light = n.y >= 0.0 ? mix(uAmbEquator, uAmbSky, n.y) : mix(uAmbEquator, uAmbGround, -n.y);
        if (uHasSun == 1) light += uSunColor * max(dot(n, -uSunDir), 0.0);
#if POINTS > 0
        for (int i = 0; i < POINTS; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * (att * att * max(dot(n, d), 0.0) / max(dist, 1e-4));
        }
#endif
        col *= light;
    }
#if FOG
    float dist = length(vWorld - uCamPos);
    float f = uFogMode == 0 ? clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0)
            : uFogMode == 1 ? exp(-uFogParams.x * dist)
                            : exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
    col = mix(uFogColor, col, f);
#endif
    fragColor = vec4(col, base.a);
}
)";

// Dynamic strips and the overlay: textured, or a distance-field glyph.
const char* kFlatVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// uMode 0 multiplies texture and colour, 1 treats the texture's alpha as a distance field with its
// edge at 0.5, and 2 uses the colour alone. The edge is softened by the screen-space change of the
// distance: a change of 0.1 per pixel gives w = 0.07, a ramp from 0.43 to 0.57. The 1e-3 floor
// keeps the two smoothstep edges apart where the distance is flat.
const char* kFlatFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 2) {
        fragColor = vColor; // untextured: no sample to pay for
        return;
    }
    vec4 t = texture(uTex, vUv);
    if (uMode == 1) {
        float d = t.a;
        float w = max(fwidth(d), 1e-3) * 0.7;
        fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        fragColor = t * vColor;
    }
}
)";

// One triangle made from the vertex number, without a vertex buffer: ids 0, 1 and 2 give (-1,-1),
// (3,-1) and (-1,3), which covers the whole viewport. With z equal to w the depth is 1.0, the far
// plane.
const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Turns each pixel back into a world direction by unprojecting its far-plane point and subtracting
// the camera position. The square root makes the colour leave the horizon quickly: a direction
// with y = 0.25 is already halfway to the top colour.
const char* kSkyFs = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - uCamPos);
    float h = dir.y;
    vec3 c = h >= 0.0 ? mix(uHorizon, uTop, sqrt(h)) : mix(uHorizon, uBottom, sqrt(-h));
    fragColor = vec4(c, 1.0);
}
)";

// Appends a shader's or program's log to `error`.
template <class GetLog> void AppendLog(GLuint object, GetLog getLog, std::string& error) {
    // A longer log is cut to fit, terminator included. The text is appended, so the logs of both
    // shaders can gather in one error string.
    char log[2048];
    getLog(object, sizeof log, nullptr, log);
    error += log;
}

// Compiles one shader and returns its name, or 0 with the log added to `error`. The prefix goes
// first because #version has to precede the rest of the source. Sources that carry their own
// #version are passed without a prefix.
GLuint Compile(GLenum kind, const char* src, std::string& error, const std::string& prefix = {}) {
    GLuint s = glCreateShader(kind);
    const char* parts[2] = {prefix.c_str(), src};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        AppendLog(s, glGetShaderInfoLog, error);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a program from two sources that share one prefix, or returns 0 with the log in `error`.
// Both shaders are compiled before either result is checked, so errors in both are reported at
// once.
GLuint Link(const char* vs, const char* fs, std::string& error, const std::string& prefix = {}) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error, prefix), f = Compile(GL_FRAGMENT_SHADER, fs, error, prefix);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it when the program goes.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        AppendLog(p, glGetProgramInfoLog, error);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Maps the material's blend factor to the GL constant. The return after the switch covers a value
// outside the listed enumerators.
GLenum ToGl(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// Per-instance data exactly as the GPU reads it: 24 floats, 96 bytes, seen as six vec4s. The field
// order must match BindInstanceAttributes and the mesh vertex shader. `uv` holds scale in the
// first two floats and offset in the last two, except for outlines, whose first float is the
// extrusion width.
struct Instance {
    float model[16];
    float color[4];
    float uv[4];
};


} // namespace

// Holds the GL objects and the per-frame state. Construction only stores the window reference, so
// the window must outlive this object; Init creates the GL objects and Release deletes them, both
// needing a current context.
struct GlRenderBackend::Impl {
    Window& window;
    GLuint flatProgram = 0, skyProgram = 0;
    // One compiled shader variant with its uniform locations. A uniform that the variant lacks has
    // location -1, which glUniform calls silently ignore, so UseMesh can set fog or texture
    // uniforms without asking which variant it has.
    struct MeshProgram {
        GLuint program = 0;
        GLint viewProj = -1, outline = -1, tex = -1, lit = -1, hasSun = -1, sunDir = -1, sunColor = -1, ambSky = -1,
              ambEquator = -1, ambGround = -1, pointPos = -1, pointColor = -1, camPos = -1, fogMode = -1,
              fogColor = -1, fogParams = -1;
        std::uint64_t viewStamp = 0; // the view whose camera and lights are loaded
    };
    // Number of the current view, raised at the start of DrawView. A program whose own stamp
    // differs still holds the camera and lights of an earlier view.
    std::uint64_t viewStamp = 0;
    // Variants by point lights (0..4), fog, texture.
    MeshProgram meshPrograms[LightingState::kMaxPointLights + 1][2][2]{};
    // Collects the logs of failed mesh variants; Init hands it to the caller when its first
    // variant fails.
    std::string compileError;
    // Locations in the flat program, which the strips of a view and the overlay both use.
    GLint flatViewProj = -1, flatTex = -1, flatMode = -1;
    GLint skyInvViewProj = -1, skyCamPos = -1, skyTop = -1, skyHorizon = -1, skyBottom = -1;
    // Shared by all meshes and refilled once per view with that view's instances.
    GLuint instanceBuffer = 0;
    GLuint dynVao = 0, dynVbo = 0, dynIbo = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
    // The core profile demands a bound vertex array even for a draw that reads no attributes, as
    // the sky does.
    GLuint emptyVao = 0;
    // GL copy of a mesh. `version` is the mesh version last uploaded and `count` the number of
    // indices to draw.
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        std::uint32_t version = 0;
    };
    struct GpuTexture {
        GLuint tex = 0;
        std::uint32_t version = 0;
    };
    // Keyed by id, not by address. An entry stays until FreeReleased sees its id or Release clears
    // the maps.
    std::unordered_map<std::uint32_t, GpuMesh> meshes;
    std::unordered_map<std::uint32_t, GpuTexture> textures;
    // Kept between views so that its capacity is reused.
    std::vector<Instance> instances;
    std::vector<float> overlayScratch;
    int drawCalls = 0;
    // Size of the last rendered frame, which the overlay's projection and Capture rely on; 1 x 1
    // until the first Render.
    int width = 1, height = 1;

    explicit Impl(Window& w) : window(w) {}

    bool Init(std::string& error);
    MeshProgram* UseMesh(const RenderFrame& f, const CameraView& v, bool textured);
    void Release();
    void FreeReleased();
    GpuMesh& MeshFor(const Mesh& m);
    GLuint TextureFor(const Texture2D* t);
    void BindInstanceAttributes(std::size_t firstInstance);
    void DrawView(const RenderFrame& f, const CameraView& v);
    void DrawSky(const CameraView& v);
    // Draws `count` instances of the mesh starting at instance `first` of the uploaded buffer.
    void DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count);
    void DrawOpaque(const RenderFrame& f, const CameraView& v);
    void DrawOutlines(const RenderFrame& f, const CameraView& v);
    void DrawBlendedItem(const RenderFrame& f, const CameraView& v, const DrawItem& d, std::size_t instance);
    void DrawOverlay(const OverlayList& o);
};

// Builds the programs, then the streaming buffers, and sets the winding that later culling depends
// on. On failure the objects made so far stay in their fields, where Release picks them up when
// the backend is destroyed.
bool GlRenderBackend::Impl::Init(std::string& error) {
    flatProgram = Link(kFlatVs, kFlatFs, error);
    skyProgram = Link(kSkyVs, kSkyFs, error);
    if (!flatProgram || !skyProgram) return false;
    // The most used variant up front, so that a broken driver shows at start.
    LightingState none;
    // Default values are enough here: the view stamp and the program's stamp are both 0, so
    // UseMesh compiles the variant but loads no camera. The first DrawView raises the stamp and
    // the real values go in.
    CameraView probe;
    RenderFrame f;
    f.lighting = none;
    if (!UseMesh(f, probe, false)) {
        error = compileError;
        return false;
    }
    flatViewProj = glGetUniformLocation(flatProgram, "uViewProj");
    flatTex = glGetUniformLocation(flatProgram, "uTex");
    flatMode = glGetUniformLocation(flatProgram, "uMode");
    skyInvViewProj = glGetUniformLocation(skyProgram, "uInvViewProj");
    skyCamPos = glGetUniformLocation(skyProgram, "uCamPos");
    skyTop = glGetUniformLocation(skyProgram, "uTop");
    skyHorizon = glGetUniformLocation(skyProgram, "uHorizon");
    skyBottom = glGetUniformLocation(skyProgram, "uBottom");

    glGenBuffers(1, &instanceBuffer);
    // Sets up a vertex array for a packed vertex of position, two uv floats and four colour bytes.
    // Three position floats put the uv at byte 12 and the colour at 20; two put them at 8 and 16.
    // DynamicVertex and OverlayVertex must keep to this layout.
    const auto makeStream = [](GLuint& vao, GLuint& vbo, GLuint& ibo, int posComponents, GLsizei stride) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The vertex array records the index buffer, so it has to be bound before this line.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const GLsizei posBytes = posComponents * static_cast<GLsizei>(sizeof(float));
        glEnableVertexAttribArray(0);
        // When only two components are given, GL fills in z = 0 for the shader's vec3.
        glVertexAttribPointer(0, posComponents, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(static_cast<std::size_t>(posBytes)));
        glEnableVertexAttribArray(2);
        // GL_TRUE scales the bytes from 0..255 to 0..1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(static_cast<std::size_t>(posBytes + 8)));
        if (posComponents == 2) glVertexAttrib1f(0, 0.f);
    };
    makeStream(dynVao, dynVbo, dynIbo, 3, sizeof(DynamicVertex));
    makeStream(overlayVao, overlayVbo, overlayIbo, 2, sizeof(OverlayVertex));
    glGenVertexArrays(1, &emptyVao);
    // Unbound so that later index buffer bindings can't change the last vertex array.
    glBindVertexArray(0);
    glFrontFace(GL_CW); // meshes wind outwards in a left-handed world; see Mesh
    glCullFace(GL_BACK);
    // Also fails on a GL error raised earlier and not yet read. `error` may then be empty, and
    // Create fills in a general message.
    return glGetError() == GL_NO_ERROR;
}

// Deletes the cached and the shared GL objects. It also works after an Init that stopped halfway,
// because GL ignores the name 0 in these delete calls.
void GlRenderBackend::Impl::Release() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.tex);
    meshes.clear();
    textures.clear();
    const GLuint buffers[] = {instanceBuffer, dynVbo, dynIbo, overlayVbo, overlayIbo};
    glDeleteBuffers(5, buffers);
    const GLuint vaos[] = {dynVao, overlayVao, emptyVao};
    glDeleteVertexArrays(3, vaos);
    for (auto& byPoints : meshPrograms)
        for (auto& byFog : byPoints)
            for (MeshProgram& p : byFog)
                if (p.program) glDeleteProgram(p.program);
    glDeleteProgram(flatProgram);
    glDeleteProgram(skyProgram);
}

// Deletes the GL copies of meshes and textures whose ids were handed over as released. Render
// calls it before drawing, so the GL calls happen at a known point of the frame. An id that was
// never drawn has no entry and is skipped.
void GlRenderBackend::Impl::FreeReleased() {
    for (std::uint32_t id : gpu::TakeReleasedMeshes()) {
        auto it = meshes.find(id);
        if (it == meshes.end()) continue;
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        meshes.erase(it);
    }
    for (std::uint32_t id : gpu::TakeReleasedTextures()) {
        auto it = textures.find(id);
        if (it == textures.end()) continue;
        glDeleteTextures(1, &it->second.tex);
        textures.erase(it);
    }
}

// Returns the GL copy of the mesh, uploading it when it is new or its version has changed. An
// upload ends with no vertex array bound, so the caller must bind the returned one afterwards.
GlRenderBackend::Impl::GpuMesh& GlRenderBackend::Impl::MeshFor(const Mesh& m) {
    // Inserts an empty entry for an unknown id; its vao of 0 marks it as not yet created.
    GpuMesh& g = meshes[m.id()];
    if (g.vao && g.version == m.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // Interleaved position, normal, uv.
    std::vector<float> data;
    data.reserve(m.vertices.size() * 8);
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        // Normals and uvs may be shorter than the vertices or missing: the rest get an upward
        // normal and uv (0, 0), so the eight floats per vertex stay in step.
        const Vector3 n = i < m.normals.size() ? m.normals[i] : Vec3::up;
        const Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2(0);
        data.insert(data.end(), {m.vertices[i].x, m.vertices[i].y, m.vertices[i].z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // Bound while the mesh's vertex array is bound, which therefore remembers it for the indexed
    // draws.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.triangles.size() * sizeof(std::uint32_t)),
                 m.triangles.data(), GL_STATIC_DRAW);
    // 32 bytes per vertex: position at 0, normal at 12, uv at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Only switches on the instance attributes and makes them advance once per instance instead of
    // once per vertex. Their pointers depend on the first instance of a draw, so
    // BindInstanceAttributes sets them each time.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(m.triangles.size());
    g.version = m.version();
    return g;
}

// Returns the GL texture, uploading it when it is new or its version has changed. Null stands for
// the white texture, which leaves the vertex colour unchanged. An upload binds the texture on the
// active unit, so callers select unit 0 beforehand and bind the result themselves.
GLuint GlRenderBackend::Impl::TextureFor(const Texture2D* t) {
    if (!t) t = Texture2D::white().get();
    GpuTexture& g = textures[t->id()];
    if (g.tex && g.version == t->version()) return g.tex;
    if (!g.tex) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    // The rows are packed without padding. With GL's default alignment of 4, a one-byte texture 3
    // pixels wide would be read as 4 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (t->format() == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->width(), t->height(), 0, GL_RED, GL_UNSIGNED_BYTE, t->data());
        // Makes the single channel read as white with that value as alpha, so shaders can take
        // coverage or distance from alpha whichever format the texture has.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->data());
    }
    // Filter and wrap are applied together with an upload, not on each use. Only level 0 exists,
    // so the minifying filter has to be one without mipmaps; GL's default would leave the texture
    // incomplete.
    const GLint filter = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = t->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.version = t->version();
    return g.tex;
}

// Points attributes 3 to 8 at instance `first` of the shared buffer. GL 3.3 has no draw call with
// a base instance, so the offset goes into the pointers: `first` = 3 starts at byte 288, with the
// colour at 352 and the uv at 368. The pointers are stored in the bound vertex array, so the
// mesh's must be bound first.
void GlRenderBackend::Impl::BindInstanceAttributes(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto base = first * sizeof(Instance);
    for (GLuint a = 0; a < 6; ++a)
        glVertexAttribPointer(3 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + a * 4 * sizeof(float)));
}

// Makes the variant that fits the lights, fog and texture use current, compiling it on first need,
// and loads the view's camera and lighting into it once. Returns null if it can't be built, and
// callers then skip the draw. `lit` is left to the callers since it changes between draws.
GlRenderBackend::Impl::MeshProgram* GlRenderBackend::Impl::UseMesh(const RenderFrame& f, const CameraView& v,
                                                                  bool textured) {
    const LightingState& l = f.lighting;
    // Lights past the maximum are ignored, which also keeps the index inside the table. Two lights
    // with fog and no texture pick meshPrograms[2][1][0].
    const int points = std::min<int>(static_cast<int>(l.points.size()), LightingState::kMaxPointLights);
    MeshProgram& p = meshPrograms[points][l.fog ? 1 : 0][textured ? 1 : 0];
    if (!p.program) {
        const std::string prefix = "#version 330 core\n#define POINTS " + std::to_string(points) + "\n#define FOG " +
                                   (l.fog ? "1" : "0") + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n";
        p.program = Link(kMeshVs, kMeshFs, compileError, prefix);
        if (!p.program) {
            Debug::LogError("OpenGL: mesh shader failed: {0}", compileError);
            return nullptr;
        }
        const auto u = [&](const char* n) { return glGetUniformLocation(p.program, n); };
        p.viewProj = u("uViewProj"), p.outline = u("uOutline"), p.tex = u("uTex"), p.lit = u("uLit"), p.hasSun = u("uHasSun");
        p.sunDir = u("uSunDir"), p.sunColor = u("uSunColor"), p.ambSky = u("uAmbSky");
        p.ambEquator = u("uAmbEquator"), p.ambGround = u("uAmbGround"), p.pointPos = u("uPointPos");
        p.pointColor = u("uPointColor"), p.camPos = u("uCamPos"), p.fogMode = u("uFogMode");
        p.fogColor = u("uFogColor"), p.fogParams = u("uFogParams");
    }
    glUseProgram(p.program);
    // Uniform values belong to the program and survive a switch to another one, so a variant
    // already loaded for this view needs nothing more.
    if (p.viewStamp == viewStamp) return &p;
    // First use in this view: the camera and the lighting.
    p.viewStamp = viewStamp;
    const Matrix4x4 vp = v.projection * v.view;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(vp));
    glUniform1i(p.tex, 0);
    glUniform1i(p.hasSun, l.hasSun ? 1 : 0);
    glUniform3f(p.sunDir, l.sunDirection.x, l.sunDirection.y, l.sunDirection.z);
    glUniform3f(p.sunColor, l.sunColor.r, l.sunColor.g, l.sunColor.b);
    glUniform3f(p.ambSky, l.ambientSky.r, l.ambientSky.g, l.ambientSky.b);
    glUniform3f(p.ambEquator, l.ambientEquator.r, l.ambientEquator.g, l.ambientEquator.b);
    glUniform3f(p.ambGround, l.ambientGround.r, l.ambientGround.g, l.ambientGround.b);
    // Without point lights the shader doesn't declare these arrays.
    if (points > 0) {
        float pos[4 * LightingState::kMaxPointLights] = {}, col[3 * LightingState::kMaxPointLights] = {};
        for (int i = 0; i < points; ++i) {
            const PointLightState& pl = l.points[static_cast<std::size_t>(i)];
            pos[i * 4] = pl.position.x, pos[i * 4 + 1] = pl.position.y, pos[i * 4 + 2] = pl.position.z;
            // The range travels in w. The shader fades by the square of 1 - distance / range: at
            // distance 5 with range 10 that is 0.5 squared, or 0.25, and beyond the range it is 0.
            pos[i * 4 + 3] = pl.range;
            col[i * 3] = pl.color.r, col[i * 3 + 1] = pl.color.g, col[i * 3 + 2] = pl.color.b;
        }
        glUniform4fv(p.pointPos, points, pos);
        glUniform3fv(p.pointColor, points, col);
    }
    glUniform3f(p.camPos, v.position.x, v.position.y, v.position.z);
    glUniform1i(p.fogMode, l.fogMode);
    glUniform3f(p.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b);
    // The order is density, start, end, as the shader reads x, y and z. Mode 0 is linear: start
    // 10, end 50 and distance 30 keep (50 - 30) / 40 = half of the surface colour. Mode 1 is
    // exponential, and other values use the squared exponent.
    glUniform3f(p.fogParams, l.fogDensity, l.fogStart, l.fogEnd);
    return &p;
}

// Drawn after the opaque meshes at the far plane, so only the pixels they left uncovered are shaded.
void GlRenderBackend::Impl::DrawSky(const CameraView& v) {
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared depth of 1.0, so a strict GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(skyProgram);
    // Takes clip space back to world space, for the view directions in the sky shader.
    const Matrix4x4 inv = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(skyInvViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3f(skyCamPos, v.position.x, v.position.y, v.position.z);
    glUniform3f(skyTop, v.sky.top.r, v.sky.top.g, v.sky.top.b);
    glUniform3f(skyHorizon, v.sky.horizon.r, v.sky.horizon.g, v.sky.horizon.b);
    glUniform3f(skyBottom, v.sky.bottom.r, v.sky.bottom.g, v.sky.bottom.b);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glDepthMask(GL_TRUE);
}

// The order matters: MeshFor may unbind the vertex array, and the instance pointers are written
// into whichever one is bound.
void GlRenderBackend::Impl::DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count) {
    GpuMesh& gm = MeshFor(mesh);
    glBindVertexArray(gm.vao);
    BindInstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++drawCalls;
}

// Runs of the same mesh, texture and lighting go out as one instanced draw.
void GlRenderBackend::Impl::DrawOpaque(const RenderFrame& f, const CameraView& v) {
    // DrawView puts the opaque items first in the instance buffer, so an item's index here is also
    // its instance number.
    const std::vector<DrawItem>& items = v.opaque;
    std::size_t i = 0;
    while (i < items.size()) {
        const DrawItem& first = items[i];
        const Texture2D* tex = first.material->mainTexture().get();
        const bool lit = first.material->lit();
        std::size_t j = i + 1;
        // Only neighbours are joined, so how well this batches depends on the list's order: A A B
        // A gives three draws. Matrix, colour and uv transform are per instance and may differ
        // within a run.
        while (j < items.size() && items[j].mesh == first.mesh && items[j].material->mainTexture().get() == tex &&
               items[j].material->lit() == lit)
            ++j;
        // If the variant can't be built the run is skipped, and the loop still moves on to the
        // next.
        if (MeshProgram* p = UseMesh(f, v, tex != nullptr)) {
            if (tex) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, TextureFor(tex));
            }
            glUniform1i(p->lit, lit ? 1 : 0);
            DrawInstances(*first.mesh, i, j - i);
        }
        i = j;
    }
}

// Each shell shows only its back faces, so the object itself stays in front and a rim shows around it.
void GlRenderBackend::Impl::DrawOutlines(const RenderFrame& f, const CameraView& v) {
    if (v.outlines.empty()) return;
    // The untextured variant, because an outline's uv scale slot carries its width.
    MeshProgram* p = UseMesh(f, v, false);
    if (!p) return;
    glCullFace(GL_FRONT);
    glUniform1i(p->outline, 1);
    glUniform1i(p->lit, 0);
    // Outlines follow the opaque and the blended meshes in the instance buffer.
    const std::size_t first = v.opaque.size() + v.blendedItems.size();
    for (std::size_t i = 0; i < v.outlines.size(); ++i) DrawInstances(*v.outlines[i].mesh, first + i, 1);
    // Blended meshes may use this same program later in the view, and would be pushed out along
    // their normals if the flag stayed on.
    glUniform1i(p->outline, 0);
    glCullFace(GL_BACK);
}

// Draws one blended mesh with its material's own factors. `instance` is its place in the whole
// view's instance buffer, not in the blended list.
void GlRenderBackend::Impl::DrawBlendedItem(const RenderFrame& f, const CameraView& v, const DrawItem& d,
                                            std::size_t instance) {
    const Material& mat = *d.material;
    const Texture2D* tex = mat.mainTexture().get();
    MeshProgram* p = UseMesh(f, v, tex != nullptr);
    if (!p) return;
    // Set for each item, because a strip drawn just before turns culling off and changes the blend
    // function and depth writes.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(ToGl(mat.srcBlend()), ToGl(mat.dstBlend()));
    glDepthMask(mat.zWrite() ? GL_TRUE : GL_FALSE);
    if (tex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(tex));
    }
    glUniform1i(p->lit, mat.lit() ? 1 : 0);
    DrawInstances(*d.mesh, instance, 1);
}

// Draws one camera's view. The instances are uploaded before any mesh is drawn; opaque meshes and
// outlines come first, then the sky behind them, then the blended entries on top.
void GlRenderBackend::Impl::DrawView(const RenderFrame& f, const CameraView& v) {
    // Makes each mesh program reload camera and lights on its first use in this view.
    ++viewStamp;
    glViewport(v.x, v.y, v.width, v.height);
    // glClear ignores the viewport but obeys the scissor, so this keeps one view from clearing the
    // area of another.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
    GLbitfield clear = 0;
    // A sky fills the pixels that the meshes leave open, so clearing the colour would be wasted
    // work.
    if (v.clearColor && !v.sky.draw) {
        glClearColor(v.clear.r, v.clear.g, v.clear.b, 1.f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (v.clearDepth) {
        // glClear obeys the depth mask, so the clear would do nothing with writes off.
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    // Every mesh instance of the view in one upload: opaque first, then the blended ones.
    instances.clear();
    const auto add = [&](const DrawItem& d) {
        Instance in;
        // The matrix is stored by columns, and its four columns become iModel0 to iModel3.
        std::copy_n(glm::value_ptr(d.model), 16, in.model);
        in.color[0] = d.color.r, in.color[1] = d.color.g, in.color[2] = d.color.b, in.color[3] = d.color.a;
        const Vector2 s = d.material->mainTextureScale(), o = d.material->mainTextureOffset();
        in.uv[0] = s.x, in.uv[1] = s.y, in.uv[2] = o.x, in.uv[3] = o.y;
        instances.push_back(in);
    };
    for (const DrawItem& d : v.opaque) add(d);
    for (const DrawItem& d : v.blendedItems) add(d);
    for (const DrawItem& d : v.outlines) {
        add(d);
        // Replaces the uv scale just written by `add`; the outline shader path takes its width in
        // world units from here.
        instances.back().uv[0] = d.extrude;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (!instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Respecifying the whole buffer lets the driver give it new storage while draws of an
        // earlier view may still be reading the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        DrawOpaque(f, v);
        DrawOutlines(f, v);
    }
    if (v.sky.draw) DrawSky(v);

    if (!v.vertices.empty()) {
        // Bound before the index buffer below, which would otherwise be attached to another vertex
        // array.
        glBindVertexArray(dynVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.vertices.size() * sizeof(DynamicVertex)),
                     v.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.indices.size() * sizeof(std::uint32_t)),
                     v.indices.data(), GL_STREAM_DRAW);
    }
    // Blended: meshes and strips interleaved far to near.
    const Matrix4x4 vp = v.projection * v.view;
    // True while the flat program is current with this view's matrix. A blended mesh switches
    // programs, so it resets this and the next strip sets the program up again.
    bool flat = false;
    for (const BlendedEntry& e : v.blended) {
        if (!e.dynamic) {
            // `index` counts within blendedItems for a mesh and within batches for a strip. The
            // blended meshes sit after the opaque ones in the instance buffer: with 10 opaque
            // items, index 2 is instance 12.
            DrawBlendedItem(f, v, v.blendedItems[e.index], v.opaque.size() + e.index);
            flat = false;
            continue;
        }
        const DynamicBatch& b = v.batches[e.index];
        if (!flat) {
            glUseProgram(flatProgram);
            glUniformMatrix4fv(flatViewProj, 1, GL_FALSE, glm::value_ptr(vp));
            glUniform1i(flatTex, 0);
            flat = true;
        }
        // Strips are visible from both sides.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        if (b.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended strips test against depth but don't write it, so they can't hide what is drawn
        // after them.
        glDepthMask(GL_FALSE);
        if (b.depthTest) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        glBindVertexArray(dynVao);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture));
        // Text uses the distance field and a batch with a texture samples it. Without either, mode
        // 2 skips the sampling, though TextureFor still binds the white texture.
        glUniform1i(flatMode, b.mode == BatchMode::DistanceFieldText ? 1 : b.texture ? 0 : 2);
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(b.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls;
        // Undoes a batch without depth test; DrawBlendedItem relies on the test being on.
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws the overlay over the whole frame after the views, with no depth test, in command order, so
// later commands cover earlier ones. All commands share one upload and differ in index range,
// clip, texture and mode.
void GlRenderBackend::Impl::DrawOverlay(const OverlayList& o) {
    if (o.commands().empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(flatProgram);
    // Pixels with the origin at the top left.
    const Matrix4x4 proj = glm::ortho(0.f, static_cast<float>(width), static_cast<float>(height), 0.f, -1.f, 1.f);
    glUniformMatrix4fv(flatViewProj, 1, GL_FALSE, glm::value_ptr(proj));
    glUniform1i(flatTex, 0);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(o.vertices().size() * sizeof(OverlayVertex)),
                 o.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(o.indices().size() * sizeof(std::uint32_t)),
                 o.indices().data(), GL_STREAM_DRAW);
    for (const OverlayCommand& c : o.commands()) {
        if (!c.indexCount) continue;
        if (c.clip) {
            glEnable(GL_SCISSOR_TEST);
            // The scissor's origin is at the bottom left, while clip rects count from the top: in
            // a frame 600 high, a rect whose yMax() is 150 starts at 450. Negative sizes are
            // raised to 0, since GL rejects them with an error and would keep the previous
            // scissor.
            glScissor(static_cast<GLint>(c.clipRect.x), static_cast<GLint>(height - c.clipRect.yMax()),
                      static_cast<GLsizei>(std::max(0.f, c.clipRect.width)),
                      static_cast<GLsizei>(std::max(0.f, c.clipRect.height)));
        } else {
            // Keeps the clip of an earlier command from cutting this one.
            glDisable(GL_SCISSOR_TEST);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(c.texture));
        glUniform1i(flatMode, c.mode == BatchMode::DistanceFieldText ? 1 : c.texture ? 0 : 2);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(c.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// ---------------------------------------------------------------- backend

GlRenderBackend::GlRenderBackend(Window& window) : impl_(std::make_unique<Impl>(window)) {}

// The GL objects go while the context must still be current, so destroy the backend before the
// window.
GlRenderBackend::~GlRenderBackend() { impl_->Release(); }

// Returns a ready backend, or null with a reason in `error`. On failure the local pointer's
// destructor releases whatever Init had already made.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(Window& window, std::string& error) {
    std::unique_ptr<GlRenderBackend> b(new GlRenderBackend(window));
    if (!b->impl_->Init(error)) {
        if (error.empty()) error = "OpenGL set-up failed";
        return nullptr;
    }
    return b;
}

void GlRenderBackend::DrawableSize(int& width, int& height) const { impl_->window.DrawableSize(width, height); }

// Draws a whole frame into the back buffer without showing it; Present does that. The size is
// stored first because the overlay and Capture read it.
void GlRenderBackend::Render(const RenderFrame& frame) {
    Impl& g = *impl_;
    g.FreeReleased();
    g.drawCalls = 0;
    g.width = frame.width;
    g.height = frame.height;
    glViewport(0, 0, g.width, g.height);
    // Both the scissor and the depth mask limit glClear, so they are reset before the whole target
    // is cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // viewCount, not the size of `views`, says how many views belong to this frame.
    for (std::size_t i = 0; i < frame.viewCount; ++i) g.DrawView(frame, frame.views[i]);
    g.DrawOverlay(frame.overlay);
    glBindVertexArray(0);
}

// Reads the last rendered frame as RGBA rows from top to bottom. Call it after Render and before
// Present, because the back buffer's content is undefined after a swap. Returns false if GL has an
// error pending.
bool GlRenderBackend::Capture(PixelImage& out) {
    Impl& g = *impl_;
    out.width = g.width;
    out.height = g.height;
    out.pixels.resize(static_cast<std::size_t>(g.width * g.height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, g.width, g.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL rows run bottom to top; images top to bottom.
    const std::size_t row = static_cast<std::size_t>(g.width * 4);
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in. For a height of 5 it swaps 0 with 4 and 1 with 3, and the
    // middle row stays where it is.
    for (int y = 0; y < g.height / 2; ++y) {
        std::uint8_t* a = out.pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.pixels.data() + static_cast<std::size_t>(g.height - 1 - y) * row;
        std::copy_n(a, row, tmp.data());
        std::copy_n(b, row, a);
        std::copy_n(tmp.data(), row, b);
    }
    // Blending also changes the alpha in the framebuffer, so it is set to opaque for the image.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

void GlRenderBackend::Present() { impl_->window.Swap(); }

// Draws of the last Render, counting an instanced run as one.
int GlRenderBackend::lastDrawCalls() const { return impl_->drawCalls; }

// Blocks until the GPU has completed the commands issued so far.
void GlRenderBackend::Finish() { glFinish(); }

} // namespace engine
