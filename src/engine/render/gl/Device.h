// Keeps the textures and meshes that are being drawn on the graphics card, and makes and counts the draw calls.
#pragma once

#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/MeshBatch.h"
#include "engine/render/frame/RenderStats.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <memory>

namespace Velmora::Gl {

/// How much of a fixed picture is needed. Half takes a quarter of the memory.
enum class Detail { Half, Full };

class Device {
public:
    static constexpr int PictureUnit = 0;
    static constexpr int ShadowUnit = 1;

    Device();

    /// Starts the counts again, and frees what is gone or has not been drawn for a while.
    void BeginFrame();
    const RenderStats& Stats() const { return _stats; }

    /// How many more texels of new pictures may be uploaded; none for no limit.
    void SetUploadAllowance(std::optional<int> texels) { _uploadAllowance = texels; }
    /// False for a new picture once the allowance is spent, which leaves the frame incomplete.
    bool Admit(const std::shared_ptr<const Texture>& texture);

    void BindPicture(const std::shared_ptr<const Texture>& texture, bool repeats, Detail needed = Detail::Full);

    /// With the program in use.
    void Draw(const MeshBatch& batch);

    /// `Draw` takes batches of the list that was uploaded last.
    void Upload(const DrawList& list);
    void Draw(const DrawList::Batch& batch);

private:
    struct StoredTexture {
        TextureObject Object;
        std::optional<unsigned> Version;
        Detail Uploaded = Detail::Full;
        bool Repeats = true;
        unsigned LastUsed = 0;
    };

    struct StoredMesh {
        VertexArray Layout;
        Buffer Vertices;
        Buffer Indices;
        unsigned LastUsed = 0;
    };

    template <class Source, class Stored>
    using Store = std::map<std::weak_ptr<const Source>, Stored, std::owner_less<>>;

    void BindMesh(const std::shared_ptr<const Mesh>& mesh);
    void Count(std::size_t indices);

    Store<Texture, StoredTexture> _textures;
    Store<Mesh, StoredMesh> _meshes;
    Buffer _instances;
    StoredMesh _list;
    RenderStats _stats;
    std::optional<int> _uploadAllowance;
    unsigned _frame = 0;
};

}  // namespace Velmora::Gl
