#pragma once

#include <epoxy/gl.h>
#include <string>
#include <string_view>

namespace cadence {

// One linked shader program. Sources are written without a version line; `header` gives it,
// so the same bodies build for desktop GL 3.3 core and for GLES 3.0.
class GlProgram {
public:
    static constexpr std::string_view kDesktopHeader = "#version 330 core\n";
    static constexpr std::string_view kEmbeddedHeader = "#version 300 es\nprecision highp float;\n";

    GlProgram() = default;
    GlProgram(std::string_view vertex, std::string_view fragment,
              std::string_view header = kDesktopHeader);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace cadence
