// What one view shows of some node trees: culled, batched and put in drawing order. Needs no GL context.
#pragma once

#include "engine/render/Light.h"
#include "engine/render/View.h"
#include "engine/render/frame/InterfaceFrame.h"
#include "engine/render/frame/MeshBatch.h"

#include <span>
#include <variant>
#include <vector>

namespace Velmora {

struct ShadowCaster {
    ObjectId Owner;
    std::shared_ptr<const Mesh> Model;
    Mat4 ToWorld;
};

struct RenderQueue {
    using Step = std::variant<MeshBatch, DrawList>;

    /// The trees may be those of templates.
    static RenderQueue Gather(std::span<Node* const> roots, const View& view,
                              std::span<const InterfaceFrame::WorldLayer> canvases = {});

    /// The sprites and particles that are drawn after every mesh, if there are any.
    const DrawList* LastFlats() const
    {
        return SeeThrough.empty() ? nullptr : std::get_if<DrawList>(&SeeThrough.back());
    }
    std::span<const Step> BeforeLastFlats() const
    {
        return std::span(SeeThrough).first(SeeThrough.size() - (LastFlats() ? 1 : 0));
    }

    Lighting Sunlight;

    /// Floors come last and from the top down, so that no pixel is shaded and then covered.
    std::vector<MeshBatch> Opaque;

    /// From back to front.
    std::vector<Step> SeeThrough;

    /// Also those out of sight, whose shadows may fall into it.
    std::vector<ShadowCaster> Casters;

    /// Around the meshes in sight; none without any.
    std::optional<Bounds> MeshBounds;
};

}  // namespace Velmora
