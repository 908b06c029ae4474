#pragma once
// Private to the drawing back end: building a shader program from its two sources.

#include <GLES3/gl3.h>

#include <string>

namespace engine::gfx::detail {

/// The linked program, or 0 with the compiler's or linker's message in `error` (when set); `what` names it there.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what, std::string* error);

}  // namespace engine::gfx::detail
