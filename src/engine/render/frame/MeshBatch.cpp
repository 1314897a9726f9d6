/*
 * Groups mesh copies that share a state, and tells front faces from back under mirroring.
 */
#include "engine/render/frame/MeshBatch.h"

#include <algorithm>

namespace Velmora {

MeshBatch& BatchFor(std::vector<MeshBatch>& batches, const MeshState& state)
{
    const auto found = std::ranges::find(batches, state, &MeshBatch::State);
    // The reference holds only until the vector next grows.
    return found != batches.end() ? *found : batches.emplace_back(MeshBatch{state, {}});
}

Faces OuterFaces(const Mat4& toWorld)
{
    return glm::determinant(glm::mat3(toWorld)) < 0.0f ? Faces::Back : Faces::Front;
}

}  // namespace Velmora
