// Owners of the objects that GL hands out by number. All of them need the context current when made and destroyed.
#pragma once

namespace Velmora::Gl {

enum class ObjectKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

unsigned CreateObject(ObjectKind kind);
void DeleteObject(ObjectKind kind, unsigned id);

template <ObjectKind Kind>
class Object {
public:
    Object() : _id(CreateObject(Kind)) {}
    ~Object() { DeleteObject(Kind, _id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator unsigned() const { return _id; }

private:
    unsigned _id;
};

using Buffer = Object<ObjectKind::Buffer>;
using VertexArray = Object<ObjectKind::VertexArray>;
using TextureObject = Object<ObjectKind::Texture>;
using Framebuffer = Object<ObjectKind::Framebuffer>;
using Renderbuffer = Object<ObjectKind::Renderbuffer>;

}  // namespace Velmora::Gl
