#pragma once

#include <epoxy/gl.h>
#include <string>
#include <unordered_map>

#include "platform/RenderList.h"
#include "platform/Renderer.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlUiPass.h"
#include "platform/ui/UiDrawList.h"

namespace cadence {

class Camera;
class ReflectionProbe;

// The renderer over OpenGL 3.3 core (GLES 3.0 by the shader header alone). Each frame: with
// an active reflection probe, its mirror image of the opaque batches at reduced size; the
// sky, every mesh batch as one instanced draw (opaque, then the soft shadows, then the
// transparent ones), then a blurred glow of what is emissive laid over the scene, then the
// UI canvases in a pass of their own (a draw call per batch of the UI list). The number
// of draws depends on the kinds of mesh in view, never on how many objects there are.
// Needs a current GL context for its whole life.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    FrameInfo Render(const World& world, int width, int height) override;
    std::vector<std::uint8_t> ReadPixels(int width, int height) const override;

    // The CPU half of a frame alone (gathering the list), for measurements.
    const RenderList& list() const { return list_; }
    const UiDrawList& uiList() const { return uiList_; }

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLuint instances = 0;
        GLsizei indexCount = 0;
        RenderList::Bounds bounds;
        bool valid = false;
    };
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint glow = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };

    // What lights every mesh of a frame, the mirror image's included.
    struct Lighting {
        glm::vec3 direction;
        glm::vec3 color;
        glm::vec3 ambient;
        glm::vec3 skyTop;
        glm::vec3 horizon;
        glm::vec2 fog;
    };

    const GpuMesh& Mesh(const std::string& name);
    void Upload(GpuMesh& mesh, const struct MeshData& data);
    void EnsureTargets(int width, int height);
    void EnsureMirrorTarget(int width, int height);
    // Puts a batch's instances in its mesh's instance buffer.
    void SendInstances(const GpuMesh& mesh, const std::vector<RenderList::Instance>& instances);
    // One instanced draw of the first `count` instances last sent for the mesh.
    void DrawInstances(const GpuMesh& mesh, std::size_t count);
    void UseMeshProgram(const GlProgram& program, const glm::mat4& viewProjection,
                        const glm::vec3& eye, const Lighting& lighting);
    void DrawMirror(const ReflectionProbe& probe, const Camera& camera, const Lighting& lighting,
                    int width, int height);
    void DrawShadows();
    void DrawGlow(int width, int height);
    void ReleaseTargets();
    // A framebuffer of a colour texture (and a glow texture) over a depth buffer.
    static void MakeTarget(Target& target, int width, int height, bool withGlow);
    static void ReleaseTarget(Target& target);
    int DrawUi(int width, int height);

    GlProgram meshProgram_;
    GlProgram mirrorProgram_;
    GlProgram skyProgram_;
    GlProgram shadowProgram_;
    GlProgram blurProgram_;
    GlProgram compositeProgram_;
    GLuint emptyVao_ = 0;
    std::unordered_map<std::string, GpuMesh> meshes_;
    GpuMesh shadowMesh_;
    Target scene_;
    Target mirror_;  // the reflection probe's image, without a glow
    GLuint blurFramebuffers_[2] = {0, 0};
    GLuint blurTextures_[2] = {0, 0};
    RenderList list_;
    GlUiPass uiPass_;
    UiDrawList uiList_;
    int drawCalls_ = 0;
};

}  // namespace cadence
