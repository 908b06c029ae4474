/*
 * Builds a GL program from vertex and fragment source and returns its name, or 0 with GL's info
 * log put into the caller's error string, if one was given. Each shader is compiled and checked
 * before the link is tried, and a failing path deletes the objects made so far, so the caller only
 * ever owns a program that linked. The GL context must be current throughout.
 */
#include <algorithm>

#include "engine/render/gfx/shader_gl.h"

namespace engine::gfx::detail {

namespace {
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

GLuint Compile(GLenum kind, const char* source, const char* what, std::string* error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte even when GL reports a log length of 0; otherwise the length already
    // counts the terminating null.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    SetError(error, std::string(what) + " does not compile: " + log);
    return 0;
}
}  // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what, std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, what, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, what, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it once the program goes, so neither
    // outcome of the link has shaders left to clean up.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    glDeleteProgram(program);
    SetError(error, std::string(what) + " program does not link: " + log);
    return 0;
}

}  // namespace engine::gfx::detail
