/*
 * Compiles two sources with shared defines, links them and sets uniforms by name. A failed compile
 * or link throws, so a constructed program is ready for Use. The setters look the name up on each
 * call and write to the program in use, whichever that is, so Use has to come first.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Velmora::Gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source)
{
    // The version has to be the first line of a shader, so the defines can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // Zeroed, so it reads as an empty text if GL writes nothing. Longer logs are cut to fit.
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
    }
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _id(glCreateProgram())
{
    Attach(_id, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(_id, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("shaders do not link: {}", message.data()));
    }
}

Program::~Program()
{
    glDeleteProgram(_id);
}

void Program::Use() const
{
    glUseProgram(_id);
}

// A name that the linked program lacks gives location -1, which GL ignores without an error.
// MeshPass relies on this when it sets the shadow uniforms for unlit variants, which never look
// the shadow up.
void Program::Set(const char* name, int value) const
{
    glUniform1i(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, float value) const
{
    glUniform1f(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, const Vec3& value) const
{
    glUniform3fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, const Vec4& value) const
{
    glUniform4fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, const Mat4& value) const
{
    // No transposing, as the matrix is stored column by column, the way GL reads it.
    glUniformMatrix4fv(glGetUniformLocation(_id, name), 1, GL_FALSE, &value[0].x);
}

}  // namespace Velmora::Gl
