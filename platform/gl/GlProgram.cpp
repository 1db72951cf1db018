/*
 * Builds a GL program from two shader sources and owns its id. The constructor compiles both
 * stages, links them and logs what fails; after a failure id_ is 0, which is what valid() tests.
 * Moving hands the id over and leaves 0 behind, so one object deletes it. A GL context must be
 * current whenever a program is built or deleted.
 */
#include "platform/gl/GlProgram.h"

#include <utility>

#include "platform/Log.h"

namespace cadence {
namespace {

GLuint Compile(GLenum kind, std::string_view header, std::string_view body) {
    const GLuint shader = glCreateShader(kind);
    // The header goes first because GLSL wants the version line ahead of all other code.
    const std::string source = std::string(header) + std::string(body);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view header) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            Log::Error(std::string("shader program does not link: ") + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // An attached shader is only marked here and goes when its program does; after a failure this
    // frees the stage that did compile.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

}  // namespace cadence
