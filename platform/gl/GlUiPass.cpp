/*
 * Draws a UiDrawList over the default framebuffer, one draw call per batch. Draw first drops
 * textures whose owners are gone, sends all vertices and indices at once, then sets clip and
 * texture for each batch in list order. Bind keeps a GL copy of each UiTexture by id and sends the
 * pixels again only when the version changes. A GL context must be current from construction to
 * destruction.
 */
#include "platform/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/gl/Shaders.h"

namespace cadence {
namespace {

// Leaves the texture bound, so the caller can give it its pixels straight away.
GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Writes to whichever texture is bound. Single-byte rows need an alignment of 1: with GL's default
// of 4, a row 5 pixels wide would be read as 8 bytes and the image would skew.
void Upload(const UiTexture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = texture.format() == UiTexture::Format::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
}

}  // namespace

GlUiPass::GlUiPass() : program_(shaders::kUiVertex, shaders::kUiFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so it must be bound first; Draw relies on it when
    // it sends indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // Batches without a texture sample this single opaque white pixel, so they need no shader of
    // their own.
    white_ = NewTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlUiPass::~GlUiPass() {
    for (auto& [id, texture] : textures_)
        glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &white_);
    GLuint buffers[] = {vertices_, indices_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao_);
}

GLuint GlUiPass::Bind(const UiTexturePtr& texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    GpuTexture& gpu = textures_[texture->id()];
    if (!gpu.id) {
        gpu.id = NewTexture();
        // Held weakly: the cache does not keep a texture alive, and ReleaseUnused can tell when it
        // is gone.
        gpu.source = texture;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.version != texture->version()) {
        Upload(*texture);
        gpu.version = texture->version();
    }
    return gpu.id;
}

void GlUiPass::ReleaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the loop steps forward only when it keeps one.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

int GlUiPass::Draw(const UiDrawList& list, int width, int height) {
    ReleaseUnused();
    // An empty list returns before any drawing state or framebuffer binding changes.
    if (list.batches().empty()) return 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight colours; the framebuffer's alpha gathers coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    const glm::vec2 screen = list.screenSize();
    glUniform2f(program_.Uniform("uScreen"), screen.x, screen.y);
    glUniform1i(program_.Uniform("uTexture"), 0);
    const GLint alphaOnly = program_.Uniform("uAlphaOnly");
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    // Turns list units into pixels: a list 1920 wide on a 960 pixel frame gives 0.5.
    const float sx = static_cast<float>(width) / screen.x;
    const float sy = static_cast<float>(height) / screen.y;
    int draws = 0;
    for (const UiDrawList::Batch& batch : list.batches()) {
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes 10 to
            // 21. The clip's smaller y is passed as the bottom edge, since GL counts from there.
            const auto x0 = static_cast<GLint>(std::floor(batch.clip.min.x * sx));
            const auto y0 = static_cast<GLint>(std::floor(batch.clip.min.y * sy));
            const auto x1 = static_cast<GLint>(std::ceil(batch.clip.max.x * sx));
            const auto y1 = static_cast<GLint>(std::ceil(batch.clip.max.y * sy));
            // GL rejects a negative size, so an inside-out clip becomes an empty one that shows
            // nothing.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        Bind(batch.texture);
        glUniform1i(alphaOnly,
                    batch.texture && batch.texture->format() == UiTexture::Format::Alpha8);
        // The offset is in bytes, not indices: a first index of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++draws;
    }
    // A scissor left on would also limit the clears of the next frame.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return draws;
}

}  // namespace cadence
