/*
 * Makes and deletes GL objects through a table indexed by kind, so that one template can own them
 * all; a new kind needs its row at the same position as its enumerator.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <array>

namespace Velmora::Gl {
namespace {

struct Calls {
    void (*Create)(GLsizei, GLuint*);
    void (*Delete)(GLsizei, const GLuint*);
};

// In the order of `ObjectKind`.
constexpr std::array<Calls, 5> CallsByKind{{
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
}};

}  // namespace

unsigned CreateObject(ObjectKind kind)
{
    // Stays 0 if GL hands out nothing, and GL ignores a delete of 0.
    GLuint id = 0;
    CallsByKind[static_cast<std::size_t>(kind)].Create(1, &id);
    return id;
}

void DeleteObject(ObjectKind kind, unsigned id)
{
    CallsByKind[static_cast<std::size_t>(kind)].Delete(1, &id);
}

}  // namespace Velmora::Gl
