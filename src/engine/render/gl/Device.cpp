/*
 * Uploads pictures and meshes when they are first drawn and reuses them from two stores until they
 * go stale. An entry remembers the frame it was last bound in, which BeginFrame compares with its
 * own counter. Admit has to be asked before BindPicture, since BindPicture creates the entry that
 * Admit looks for. A draw reads the vertex array bound last, so the batches of a list must follow
 * its Upload with no mesh drawn in between.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/Mipmap.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Velmora::Gl {
namespace {

// A picture last used in frame 100 survives the start of frame 700 and goes at the start of 701.
constexpr unsigned IdleFramesBeforeRelease = 600;

struct Attribute {
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

/// Points the shader's inputs from `location` on into the bound buffer.
void SetAttributes(GLuint location, GLsizei stride, GLuint divisor, std::initializer_list<Attribute> attributes)
{
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized, so a tint byte of 255 arrives as 1.0. The call
        // ties the input to the array buffer bound at this moment.
        glVertexAttribPointer(location, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, stride,
                              BufferOffset(attribute.Offset));
        glVertexAttribDivisor(location, divisor);
        ++location;
    }
}

// Replaces the storage but keeps the buffer's id, so layouts that point at it stay valid. An index
// buffer is recorded in the bound vertex array, so the right one must be bound first.
template <class T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Storage from glTexStorage2D cannot be specified again, which is why BindPicture drops the whole
// entry to go from Half to Full. Half leaves out the finest level: a 1024x512 picture is stored
// from 512x256 down.
void UploadFixed(const Texture& texture, Detail detail)
{
    Mipmap mipmap{{texture.Width(), texture.Height()}};
    texture.Texels(mipmap.Texels);
    if (detail == Detail::Half) {
        mipmap = mipmap.Halved();
    }
    const int levels = mipmap.LevelCount();
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mipmap.Size.x, mipmap.Size.y);
    for (int level = 0; level < levels; ++level, mipmap = mipmap.Halved()) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, mipmap.Size.x, mipmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        mipmap.Texels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void UploadChanging(const Texture& texture)
{
    const bool isCoverage = texture.TexelFormat() == Texture::Format::Coverage;
    std::vector<std::uint8_t> scratch;
    // By default GL expects rows padded to four bytes, and would step 8 bytes for a row of 5
    // coverage texels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Texels(scratch).data());
    if (isCoverage) {
        // A coverage of c then reads as (c, c, c, c), which scales a premultiplied colour and its
        // alpha alike.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // Only level 0 exists, and GL's default filter would ask for the whole chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Cull(Faces drawn)
{
    if (drawn == Faces::Both) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    // GL culls back faces by default, so the winding named here is the one that stays: clockwise
    // for Faces::Front.
    glFrontFace(drawn == Faces::Front ? GL_CW : GL_CCW);
}

}  // namespace

Device::Device()
{
    glBindVertexArray(_list.Layout);
    glBindBuffer(GL_ARRAY_BUFFER, _list.Vertices);
    SetAttributes(0, sizeof(DrawVertex), 0,
                  {{3, GL_FLOAT, offsetof(DrawVertex, Position)},
                   {2, GL_FLOAT, offsetof(DrawVertex, Uv)},
                   {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Tint)}});
}

void Device::BeginFrame()
{
    ++_frame;
    _stats = {};
    const auto isStale = [this](const auto& entry) {
        return entry.first.expired() || _frame - entry.second.LastUsed > IdleFramesBeforeRelease;
    };
    std::erase_if(_textures, isStale);
    std::erase_if(_meshes, isStale);
}

// The allowance is tested before it is charged, so a picture larger than the rest still gets in:
// with 100 left, one of 64x64 passes and leaves -3996, and the next new one is refused. Stored
// pictures pass without charge.
bool Device::Admit(const std::shared_ptr<const Texture>& texture)
{
    if (!_uploadAllowance || _textures.contains(texture)) {
        return true;
    }
    if (*_uploadAllowance <= 0) {
        _stats.IsComplete = false;
        return false;
    }
    *_uploadAllowance -= texture->Width() * texture->Height();
    return true;
}

void Device::BindPicture(const std::shared_ptr<const Texture>& texture, bool repeats, Detail needed)
{
    // Half sorts below Full, so only a rise in detail drops the entry. Changing pictures keep the
    // initial Full and are never dropped here.
    if (const auto found = _textures.find(texture); found != _textures.end() && found->second.Uploaded < needed) {
        _textures.erase(found);
    }
    StoredTexture& stored = _textures[texture];
    stored.LastUsed = _frame;
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindTexture(GL_TEXTURE_2D, stored.Object);
    // A new entry has no version, which differs from any number, so it is uploaded.
    if (stored.Version != texture->Version()) {
        stored.Version = texture->Version();
        if (texture->IsFixed()) {
            stored.Uploaded = needed;
            UploadFixed(*texture, needed);
        } else {
            UploadChanging(*texture);
        }
    }
    // Starts out true because GL textures repeat by default, so only a departure from that costs
    // calls.
    if (stored.Repeats != repeats) {
        stored.Repeats = repeats;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
}

void Device::Draw(const MeshBatch& batch)
{
    const MeshState& state = batch.State;
    BindMesh(state.Model);
    Cull(state.Drawn);
    // The layout of each mesh points at this one buffer, so refilling it is enough.
    Fill(GL_ARRAY_BUFFER, _instances, batch.Instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(state.IndexCount), GL_UNSIGNED_INT,
                            BufferOffset(state.FirstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.Instances.size()));
    Count(state.IndexCount * batch.Instances.size());
}

void Device::Upload(const DrawList& list)
{
    // Must come first, or the index buffer below would replace that of the mesh drawn last.
    glBindVertexArray(_list.Layout);
    Fill(GL_ARRAY_BUFFER, _list.Vertices, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _list.Indices, list.Indices(), GL_STREAM_DRAW);
    Cull(Faces::Both);
}

void Device::Draw(const DrawList::Batch& batch)
{
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstIndex * sizeof(std::uint32_t)));
    Count(batch.IndexCount);
}

void Device::BindMesh(const std::shared_ptr<const Mesh>& mesh)
{
    const auto [entry, isNew] = _meshes.try_emplace(mesh);
    StoredMesh& stored = entry->second;
    stored.LastUsed = _frame;
    glBindVertexArray(stored.Layout);
    if (!isNew) {
        return;
    }

    Fill(GL_ELEMENT_ARRAY_BUFFER, stored.Indices, mesh->Data().Indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, stored.Vertices, mesh->Data().Vertices, GL_STATIC_DRAW);
    SetAttributes(0, sizeof(MeshVertex), 0,
                  {{3, GL_FLOAT, offsetof(MeshVertex, Position)},
                   {3, GL_FLOAT, offsetof(MeshVertex, Normal)},
                   {2, GL_FLOAT, offsetof(MeshVertex, Uv)},
                   {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Tint)}});
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Locations 4 to 9 advance once per instance. The first three hold the rows that the shaders
    // multiply with a position.
    SetAttributes(4, sizeof(MeshInstance), 1,
                  {{4, GL_FLOAT, offsetof(MeshInstance, Rows)},
                   {4, GL_FLOAT, offsetof(MeshInstance, Rows) + sizeof(Vec4)},
                   {4, GL_FLOAT, offsetof(MeshInstance, Rows) + 2 * sizeof(Vec4)},
                   {4, GL_FLOAT, offsetof(MeshInstance, BaseColor)},
                   {4, GL_FLOAT, offsetof(MeshInstance, Emission)},
                   {4, GL_FLOAT, offsetof(MeshInstance, Finish)}});
}

void Device::Count(std::size_t indices)
{
    ++_stats.DrawCalls;
    _stats.Triangles += static_cast<int>(indices / 3);
}

}  // namespace Velmora::Gl
