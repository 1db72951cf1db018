/*
 * Draws a World with instanced OpenGL. Render gathers the visible objects into list_, draws the
 * optional mirror image, then fills the scene target with sky, opaque meshes, shadows and
 * transparent meshes; DrawGlow blurs the glow texture and puts both on the default framebuffer,
 * where the UI goes last. Meshes are loaded on first use and cached by name, while targets are
 * rebuilt when their size changes. The passes share GL state and one instance buffer per mesh, so
 * their order matters: the scene reuses instances sent by the mirror pass, and transparent ones
 * overwrite them.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/MeshData.h"
#include "platform/ReflectionProbe.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/gl/Shaders.h"
#include "platform/ui/CanvasRenderer.h"

namespace cadence {
namespace {

constexpr float kGlowStrength = 1.6f;
// Counts pairs of one horizontal and one vertical blur, so 2 makes four draws.
constexpr int kBlurPasses = 2;

// The define has to follow the version line, which must come first in the source. It builds the
// mesh shaders a second time as the mirror variant.
std::string MirrorHeader() {
    return std::string(GlProgram::kDesktopHeader) + "#define MIRROR\n";
}

// The vertex array and the GL_ARRAY_BUFFER bound at the time of the call are what gets recorded,
// so bind both first. A divisor of 1 moves the attribute on once per instance instead of once per
// vertex.
void AttachFloats(GLuint location, int count, GLsizei stride, std::size_t offset, bool instanced) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    if (instanced) glVertexAttribDivisor(location, 1);
}

// Leaves the new texture bound on the active unit. There are no mipmaps, so the minifying filter
// must be one that needs none, or the texture would be incomplete; clamping keeps the blur from
// pulling in colour from the opposite edge.
GLuint MakeTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetVec3(const GlProgram& program, const char* name, const glm::vec3& v) {
    glUniform3fv(program.Uniform(name), 1, glm::value_ptr(v));
}

// Where the horizon crosses the screen, 0 at the bottom and 1 at the top.
float HorizonHeight(const RenderList& list, const Camera& camera) {
    const glm::mat4 world = camera.transform().WorldMatrix();
    // The camera's forward axis is flattened to the ground plane. Looking straight up or down
    // leaves almost nothing to normalize, so that case returns 0 early.
    glm::vec3 ahead(world[2]);
    ahead.y = 0;
    if (glm::length(ahead) < 1e-4f) return 0.0f;
    // A point at eye height, held at 0.9 of the far distance, stands in for the horizon.
    const glm::vec3 far = list.eye() + glm::normalize(ahead) * camera.farClip * 0.9f;
    const glm::vec4 clip = list.projection() * list.view() * glm::vec4(far, 1.0f);
    // Maps -1..1 to 0..1: a clip.y / clip.w of 0.2 gives 0.6. The clamp is wider than the screen
    // so that the horizon can lie above or below it; a point behind the camera gives 0.
    return clip.w > 0 ? std::clamp(clip.y / clip.w * 0.5f + 0.5f, -1.0f, 2.0f) : 0.0f;
}

}  // namespace

// Upload leaves the shadow plane's vertex array bound, so the two per-instance attributes added
// afterwards land in it. They are read from the instance buffer, which DrawShadows fills each time
// it has shadows to draw. emptyVao_ has no attributes at all: core GL refuses to draw without a
// vertex array, even for the full-screen passes that read no vertex data.
GlRenderer::GlRenderer()
    : meshProgram_(shaders::kMeshVertex, shaders::kMeshFragment),
      mirrorProgram_(shaders::kMeshVertex, shaders::kMeshFragment, MirrorHeader()),
      skyProgram_(shaders::kScreenVertex, shaders::kSkyFragment),
      shadowProgram_(shaders::kShadowVertex, shaders::kShadowFragment),
      blurProgram_(shaders::kScreenVertex, shaders::kBlurFragment),
      compositeProgram_(shaders::kScreenVertex, shaders::kCompositeFragment) {
    glGenVertexArrays(1, &emptyVao_);
    Upload(shadowMesh_, MeshData::Plane());
    glBindBuffer(GL_ARRAY_BUFFER, shadowMesh_.instances);
    constexpr auto stride = static_cast<GLsizei>(sizeof(RenderList::Shadow));
    AttachFloats(3, 4, stride, 0, true);
    AttachFloats(4, 1, stride, offsetof(RenderList::Shadow, strength), true);
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    ReleaseTargets();
    ReleaseTarget(mirror_);
    auto release = [](GpuMesh& mesh) {
        glDeleteVertexArrays(1, &mesh.vao);
        GLuint buffers[] = {mesh.vertices, mesh.indices, mesh.instances};
        glDeleteBuffers(3, buffers);
    };
    // A mesh that failed to load stays in the map with no GL objects, so it is passed over.
    for (auto& [name, mesh] : meshes_)
        if (mesh.vao) release(mesh);
    release(shadowMesh_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Leaves mesh.vao bound on purpose, so callers can add their own instance attributes to it. The
// instance buffer is only named here; its storage comes with the first send.
void GlRenderer::Upload(GpuMesh& mesh, const MeshData& data) {
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshData::Vertex));
    AttachFloats(0, 3, stride, offsetof(MeshData::Vertex, position), false);
    AttachFloats(1, 3, stride, offsetof(MeshData::Vertex, normal), false);
    AttachFloats(2, 1, stride, offsetof(MeshData::Vertex, edge), false);
    glGenBuffers(1, &mesh.indices);
    // This binding is stored in the vertex array, so draws need to bind only the array to find
    // their indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glm::vec3 lo(0.0f), hi(0.0f);
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    if (!data.vertices.empty()) lo = hi = data.vertices.front().position;
    for (const auto& v : data.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // Centre, half size, and half the diagonal as the radius of a sphere around the box. Corners
    // (-1,0,-1) and (1,2,1) give (0,1,0), (1,1,1) and about 1.73.
    mesh.bounds = {0.5f * (lo + hi), 0.5f * (hi - lo), 0.5f * glm::length(hi - lo)};
    glGenBuffers(1, &mesh.instances);
    mesh.valid = true;
}

// The entry is made before loading, so a mesh that is missing or malformed is remembered as
// invalid and not tried again; SendInstances and DrawInstances skip it. The returned reference
// stays good as the map grows, since unordered_map does not move its elements.
const GlRenderer::GpuMesh& GlRenderer::Mesh(const std::string& name) {
    const auto found = meshes_.find(name);
    if (found != meshes_.end()) return found->second;
    GpuMesh& mesh = meshes_[name];
    const nlohmann::json* doc = Resources::Current().LoadJson("Meshes/" + name);
    MeshData data;
    if (!doc || !MeshData::FromJson(*doc, "Meshes/" + name, data)) return mesh;
    Upload(mesh, data);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    constexpr auto stride = static_cast<GLsizei>(sizeof(RenderList::Instance));
    // A matrix attribute takes one location per column: 3 to 6, at byte offsets 0, 16, 32 and 48.
    // This counts on the matrix being the first thing in RenderList::Instance.
    for (GLuint column = 0; column < 4; ++column)
        AttachFloats(3 + column, 4, stride, sizeof(glm::vec4) * column, true);
    AttachFloats(7, 4, stride, offsetof(RenderList::Instance, color), true);
    AttachFloats(8, 4, stride, offsetof(RenderList::Instance, emission), true);
    AttachFloats(9, 4, stride, offsetof(RenderList::Instance, surface), true);
    glBindVertexArray(0);
    return mesh;
}

// Resets the target to zeros, so releasing it twice does nothing. GL ignores the zero glow name of
// a target made without one.
void GlRenderer::ReleaseTarget(Target& target) {
    if (!target.framebuffer) return;
    glDeleteFramebuffers(1, &target.framebuffer);
    GLuint textures[] = {target.color, target.glow};
    glDeleteTextures(2, textures);
    glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

// The blur textures and framebuffers live and die with scene_, so its framebuffer id tells whether
// they exist too.
void GlRenderer::ReleaseTargets() {
    if (!scene_.framebuffer) return;
    ReleaseTarget(scene_);
    glDeleteFramebuffers(2, blurFramebuffers_);
    glDeleteTextures(2, blurTextures_);
}

// Expects an empty or released target, as the old names are overwritten. The new framebuffer is
// left bound, and an incomplete one is logged but kept.
void GlRenderer::MakeTarget(Target& target, int width, int height, bool withGlow) {
    target.width = width;
    target.height = height;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    target.color = MakeTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    if (withGlow) {
        target.glow = MakeTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, target.glow, 0);
        // A new framebuffer writes to its first colour attachment only, so the glow output has to
        // be switched on.
        const GLenum buffers[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        glDrawBuffers(2, buffers);
    }
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("an offscreen framebuffer is incomplete");
}

// Does nothing while the size holds. It changes the framebuffer binding when it rebuilds, so
// callers bind their own afterwards.
void GlRenderer::EnsureTargets(int width, int height) {
    if (scene_.framebuffer && scene_.width == width && scene_.height == height) return;
    ReleaseTargets();
    MakeTarget(scene_, width, height, true);
    // The glow is blurred at half size: cheaper and wider.
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    glGenFramebuffers(2, blurFramebuffers_);
    for (int i = 0; i < 2; ++i) {
        blurTextures_[i] = MakeTexture(w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, blurFramebuffers_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               blurTextures_[i], 0);
    }
}

void GlRenderer::EnsureMirrorTarget(int width, int height) {
    if (mirror_.framebuffer && mirror_.width == width && mirror_.height == height) return;
    ReleaseTarget(mirror_);
    MakeTarget(mirror_, width, height, false);
}

// Replaces the whole buffer, so a mesh holds one set of instances at a time: draw a set before
// sending the next. Draws already issued still use the old contents.
void GlRenderer::SendInstances(const GpuMesh& mesh,
                               const std::vector<RenderList::Instance>& instances) {
    if (!mesh.valid || instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instances.size() * sizeof(RenderList::Instance)),
                 instances.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawInstances(const GpuMesh& mesh, std::size_t count) {
    if (!mesh.valid || count == 0) return;
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++drawCalls_;
}

// Uniforms belong to the program that is in use, so the mesh and mirror programs each need their
// own call. The values then stay until they are set again.
void GlRenderer::UseMeshProgram(const GlProgram& program, const glm::mat4& viewProjection,
                                const glm::vec3& eye, const Lighting& lighting) {
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    SetVec3(program, "uEye", eye);
    SetVec3(program, "uLightDir", lighting.direction);
    SetVec3(program, "uLightColor", lighting.color);
    SetVec3(program, "uAmbient", lighting.ambient);
    SetVec3(program, "uSkyTop", lighting.skyTop);
    SetVec3(program, "uHorizon", lighting.horizon);
    glUniform2f(program.Uniform("uFog"), lighting.fog.x, lighting.fog.y);
}

void GlRenderer::DrawMirror(const ReflectionProbe& probe, const Camera& camera,
                            const Lighting& lighting, int width, int height) {
    // Keeps the image between a twentieth and the full size of the frame: at 0.5, 1280x720 is
    // mirrored at 640x360.
    const float scale = std::clamp(probe.resolutionScale, 0.05f, 1.0f);
    const int w = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    EnsureMirrorTarget(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, mirror_.framebuffer);
    glViewport(0, 0, w, h);
    // Transparent where nothing is mirrored: the surface keeps its own colour there.
    glClearColor(0, 0, 0, 0);
    // glClear leaves depth untouched while depth writes are off, so they are turned on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    UseMeshProgram(mirrorProgram_, list_.projection() * probe.View(camera),
                   probe.transform().position(), lighting);
    glUniform1f(mirrorProgram_.Uniform("uClipHeight"), probe.clipHeight);
    // All the opaque instances go up once, for this pass and the scene's; only those that
    // rise above the ground are drawn here.
    for (const RenderList::Batch& batch : list_.batches()) {
        const GpuMesh& mesh = Mesh(batch.mesh);
        SendInstances(mesh, batch.opaque);
        // The mirrored instances must be the first in batch.opaque. With 10 opaque and 6 mirrored,
        // 10 are sent, the first 6 are drawn here and the scene pass later draws all 10.
        DrawInstances(mesh, batch.mirrored);
    }
}

// Sets only the matrix and the instances; Render must already have set blending, depth writes,
// polygon offset and uStrength.
void GlRenderer::DrawShadows() {
    if (list_.shadows().empty()) return;
    shadowProgram_.Use();
    glUniformMatrix4fv(shadowProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list_.projection() * list_.view()));
    glBindVertexArray(shadowMesh_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, shadowMesh_.instances);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list_.shadows().size() * sizeof(RenderList::Shadow)),
                 list_.shadows().data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, shadowMesh_.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(list_.shadows().size()));
    ++drawCalls_;
}

// Blurs the scene's glow back and forth between the two half-size textures, then adds up scene and
// glow in the composite draw on the default framebuffer. It leaves depth testing and blending off.
void GlRenderer::DrawGlow(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    blurProgram_.Use();
    glUniform1i(blurProgram_.Uniform("uSource"), 0);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, std::max(1, width / 2), std::max(1, height / 2));
    GLuint source = scene_.glow;
    for (int pass = 0; pass < kBlurPasses * 2; ++pass) {
        // Even passes blur across into texture 0 and odd ones down into texture 1, so no pass
        // reads the texture it writes. The last pass is odd, which leaves the result in texture 1.
        const int into = pass % 2;
        glBindFramebuffer(GL_FRAMEBUFFER, blurFramebuffers_[into]);
        // One texel of the half-size image is 2 / width, and the second pair reaches twice as far.
        // At width 800 the horizontal steps are 1/400, then 1/200.
        const float step = 1.0f + static_cast<float>(pass / 2);
        glUniform2f(blurProgram_.Uniform("uStep"),
                    into == 0 ? step * 2.0f / static_cast<float>(width) : 0.0f,
                    into == 1 ? step * 2.0f / static_cast<float>(height) : 0.0f);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls_;
        source = blurTextures_[into];
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    compositeProgram_.Use();
    glUniform1i(compositeProgram_.Uniform("uScene"), 0);
    glUniform1i(compositeProgram_.Uniform("uGlow"), 1);
    glUniform1f(compositeProgram_.Uniform("uGlowStrength"), kGlowStrength);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, source);
    // Unit 0 is made active last, so it is also the unit that later texture binds go to.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene_.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

Renderer::FrameInfo GlRenderer::Render(const World& world, int width, int height) {
    drawCalls_ = 0;
    // A minimized window may report 0, which would break the aspect ratio and the texture sizes.
    width = std::max(1, width);
    height = std::max(1, height);
    const Camera* camera = world.FindObjectOfType<Camera>();
    // Without a camera the screen is cleared to black, but the UI is still drawn and counted.
    if (!camera) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const int ui = DrawUi(width, height);
        return {ui, ui, 0, 0};
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const ReflectionProbe* probe = world.FindObjectOfType<ReflectionProbe>();
    const bool mirrored = probe && probe->enabled();
    const auto gatherStart = std::chrono::steady_clock::now();
    // Bounds come through Mesh, so a mesh first asked for here is loaded now and that time counts
    // in the gather figure.
    list_.Collect(
        world, *camera, aspect, [this](const std::string& mesh) { return Mesh(mesh).bounds; },
        mirrored ? probe->clipHeight : RenderList::kNoMirror);
    const double gathered =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - gatherStart)
            .count();
    const Light* light = world.FindObjectOfType<Light>();
    // The values follow the field order of Lighting. A world without a light gets a white one from
    // above and a grey ambient.
    const Lighting lighting{light ? light->Direction() : glm::normalize(glm::vec3(0.3f, -1, 0.5f)),
                            light ? glm::vec3(light->color) * light->intensity : glm::vec3(1.0f),
                            light ? glm::vec3(light->ambientColor) : glm::vec3(0.4f),
                            glm::vec3(camera->clearColor),
                            glm::vec3(camera->horizonColor),
                            {camera->fogStart, camera->fogEnd}};

    // Has to come before the scene, which samples this image and reuses the opaque instances sent
    // here.
    if (mirrored) DrawMirror(*probe, *camera, lighting, width, height);

    EnsureTargets(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    // Colour is not cleared, because the sky is drawn over it next with depth test and blending
    // off.
    glClear(GL_DEPTH_BUFFER_BIT);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    skyProgram_.Use();
    SetVec3(skyProgram_, "uSkyTop", lighting.skyTop);
    SetVec3(skyProgram_, "uHorizon", lighting.horizon);
    glUniform1f(skyProgram_.Uniform("uHorizonY"), HorizonHeight(list_, *camera));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    UseMeshProgram(meshProgram_, list_.projection() * list_.view(), list_.eye(), lighting);
    glUniform1i(meshProgram_.Uniform("uReflection"), 0);
    glUniform2f(meshProgram_.Uniform("uPixel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glUniform1f(meshProgram_.Uniform("uReflections"), mirrored ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    // Without a mirror the unit is emptied, so an image from an earlier frame cannot stay bound.
    glBindTexture(GL_TEXTURE_2D, mirrored ? mirror_.color : 0);
    for (const RenderList::Batch& batch : list_.batches()) {
        const GpuMesh& mesh = Mesh(batch.mesh);
        // With a mirror the instances are still in the buffers from DrawMirror. That works only
        // while no two batches share a mesh, since a second send would replace the first.
        if (!mirrored) SendInstances(mesh, batch.opaque);
        DrawInstances(mesh, batch.opaque.size());
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // From here on surfaces are tested against depth but do not write it, so shadows and
    // transparent meshes cannot hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly towards the viewer, so they win the depth test against the ground
    // they lie on instead of flickering.
    glPolygonOffset(-1.0f, -1.0f);
    const float strength = light ? light->shadowStrength : 0.5f;
    shadowProgram_.Use();
    glUniform1f(shadowProgram_.Uniform("uStrength"), strength);
    DrawShadows();
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Matrix, lighting and reflection uniforms are still set from the opaque pass, so the program
    // only has to be put back in use.
    meshProgram_.Use();
    for (const RenderList::Batch& batch : list_.batches()) {
        const GpuMesh& mesh = Mesh(batch.mesh);
        // Overwrites the opaque instances, which no later draw of this frame needs.
        SendInstances(mesh, batch.transparent);
        DrawInstances(mesh, batch.transparent.size());
    }
    glDepthMask(GL_TRUE);

    DrawGlow(width, height);
    glBindVertexArray(0);
    // Drawn after the composite, so the UI is neither blurred nor covered by glow. Its draws are
    // not in drawCalls_ and are added to the total below.
    const int ui = DrawUi(width, height);
    return {drawCalls_ + ui, ui, static_cast<int>(list_.instanceCount()), gathered};
}

int GlRenderer::DrawUi(int width, int height) {
    CanvasRenderer::Build(uiList_);
    return uiPass_.Draw(uiList_, width, height);
}

// Returns tightly packed RGBA rows, top row first, from the default framebuffer, which stays bound
// for reading. The size should be that of the rendered frame.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from the outside in. With 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    return pixels;
}

}  // namespace cadence
