/*
 * Compiles two shader stages, links them and wraps the result in a move-only owner of the GL
 * program. Failures come back as text, and the GL objects made up to then are deleted on each
 * error path. Building, destroying and uniform lookups all call GL, so they need a current
 * context.
 */
#include "engine/backends/sdl_gl/gl_program.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero. The buffer has at least one zero byte, so an
    // empty log still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

// On success the caller owns the shader and must delete it.
Result<GLuint, std::string> Compile(GLenum kind, const char* source, std::string_view name) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    std::string message = std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                          " shader does not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return message;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// The source is left with id 0, which its destructor skips, so the program is deleted once.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        uniforms_ = std::move(other.uniforms_);
    }
    return *this;
}

Result<GlProgram, std::string> GlProgram::Build(std::string_view name, const char* vertex,
                                                const char* fragment) {
    auto vs = Compile(GL_VERTEX_SHADER, vertex, name);
    if (!vs) return vs.Error();
    auto fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (!fs) {
        glDeleteShader(*vs);
        return fs.Error();
    }
    GlProgram program;
    program.id_ = glCreateProgram();
    glAttachShader(program.id_, *vs);
    glAttachShader(program.id_, *fs);
    glLinkProgram(program.id_);
    // GL keeps an attached shader until its program goes, so both can be released here whether or
    // not linking worked.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
    // On this path the local program's destructor deletes the failed object.
    if (ok != GL_TRUE)
        return std::string(name) + " program does not link: " + InfoLog(program.id_, true);
    return program;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    // A location of -1 is stored as well, so a missing name asks the driver once.
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine
