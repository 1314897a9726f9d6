// Copies of one run of a mesh's triangles that a single call draws.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <vector>

namespace Velmora {

/// Laid out as the shader reads it.
struct MeshInstance {
    explicit MeshInstance(const Mat4& toWorld)
    {
        const Mat4 transposed = glm::transpose(toWorld);
        Rows = {transposed[0], transposed[1], transposed[2]};
    }

    Mat4 ToWorld() const { return glm::transpose(Mat4(Rows[0], Rows[1], Rows[2], {0.0f, 0.0f, 0.0f, 1.0f})); }

    std::array<Vec4, 3> Rows;
    Vec4 BaseColor{1.0f};
    Vec3 Emission{0.0f};
    float ShadowLift =
        0.0f;           ///< 1 for what may be in the shadow map itself. Floors need no lift, and keep shadows attached.
    Vec4 Finish{0.0f};  ///< Gloss, metallic, 1 if lit, and 0 if additive.
};

/// Which faces are drawn. A mirroring transform turns the fronts into backs.
enum class Faces { Front, Back, Both };

enum class Shading {
    Lit,
    Unlit,  ///< Saves looking up the shadows, which is half of what a lit pixel costs.
    ShadowCatcher,
};

/// What the copies of a batch have in common.
struct MeshState {
    std::shared_ptr<const Mesh> Model;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    Faces Drawn = Faces::Front;
    std::shared_ptr<const Texture> Picture;
    Vec4 Tiling{1.0f, 1.0f, 0.0f, 0.0f};
    Shading Shaded = Shading::Lit;

    bool operator==(const MeshState&) const = default;
};

struct MeshBatch {
    MeshState State;
    std::vector<MeshInstance> Instances;
};

/// The batch with this state, added at the end if there is none.
MeshBatch& BatchFor(std::vector<MeshBatch>& batches, const MeshState& state);

/// The faces that point outwards under a transform.
Faces OuterFaces(const Mat4& toWorld);

}  // namespace Velmora
