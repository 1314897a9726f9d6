/*
 * Walks node trees and turns what a view may see into opaque batches, see-through steps and shadow
 * casters. Opaque meshes are batched during the walk, while floors and see-through pieces are held
 * back. Afterwards the canvases join the pieces, which are sorted and appended to SeeThrough, and
 * the floors are batched last. Pieces point at drawables and canvases without owning them, so
 * these must stay in place until Gather returns. A Gatherer gives its queue away and so serves one
 * call.
 */
#include "engine/render/frame/RenderQueue.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <limits>
#include <tuple>

namespace Velmora {
namespace {

/// A mesh no higher than this is a floor or a marking on one.
constexpr float FloorThickness = 0.05f;

bool IsFloor(const Bounds& bounds)
{
    return bounds.Size().y <= FloorThickness;
}

class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip)
    {
        // A point is inside when its clip x, y and z lie between -w and w. Row 3 plus row x gives
        // w + x >= 0, and row 3 minus row x gives w - x >= 0.
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool MayShow(const Bounds& bounds) const
    {
        // The second term is how far the box reaches from its centre towards the plane's inner
        // side. Only a box wholly behind one plane is dropped, so one near a corner may pass
        // though it is out of sight.
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(plane, Vec4(bounds.Center(), 1.0f)) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) >=
                   0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

/// Something see-through, or a group of such things, waiting to be sorted.
struct Piece {
    using List = std::vector<Piece>;

    SortingLayer Layer;
    int Order;
    float Distance;
    std::variant<const FlatDrawable*, const DrawList*, MeshBatch, List> What;
};

MeshState StateOf(const MeshRenderer& renderer, int slot, Faces outside)
{
    const Material& material = renderer.DrawnMaterial(slot);
    const MeshSlot& run = renderer.DrawnMesh()->Data().Slots[slot];
    return {renderer.DrawnMesh(),
            run.FirstIndex,
            run.IndexCount,
            material.DoubleSided ? Faces::Both : outside,
            material.MainTexture ? material.MainTexture->GetTexture() : nullptr,
            Vec4(material.Tiling, material.Offset),
            material.ShadowCatcher ? Shading::ShadowCatcher
            : material.Lit         ? Shading::Lit
                                   : Shading::Unlit};
}

MeshInstance InstanceOf(const MeshRenderer& renderer, int slot)
{
    const Material& material = renderer.DrawnMaterial(slot);
    // What the block leaves empty falls back to the material. These values are no part of the
    // state, so copies in different colours still share a batch.
    const PropertyBlock block = renderer.DrawnProperties(slot);
    MeshInstance instance(renderer.GetNode().WorldMatrix());
    instance.BaseColor = block.BaseColor.value_or(material.BaseColor).ToVec4();
    instance.Emission = block.Emission.value_or(material.Emission).ToVec4();
    instance.Finish = {block.Gloss.value_or(material.Gloss), block.Metallic.value_or(material.Metallic),
                       material.Lit ? 1.0f : 0.0f, material.Blend == BlendMode::Additive ? 0.0f : 1.0f};
    return instance;
}

class Gatherer {
public:
    explicit Gatherer(const View& view)
        : _view(view), _frustum(view.WorldToClip()), _drawView{view.Rotation * Axis::Right, view.Rotation * Axis::Up}
    {
    }

    RenderQueue Gather(std::span<Node* const> roots, std::span<const InterfaceFrame::WorldLayer> canvases)
    {
        Piece::List pieces;
        for (const Node* root : roots) {
            Visit(*root, false, pieces);
        }
        // Canvases go in after the nodes, so on equal keys the stable sort draws them on top.
        for (const InterfaceFrame::WorldLayer& canvas : canvases) {
            pieces.push_back({canvas.Layer, canvas.Order, DistanceOf(canvas.Position), &canvas.List});
        }
        QueueInOrder(pieces);

        // Highest first: a top at 0.04 is queued before one at 0. A floor whose state matches an
        // earlier batch joins that batch instead.
        std::ranges::stable_sort(_floors, std::greater{}, &Floor::Height);
        for (const Floor& floor : _floors) {
            BatchFor(_queue.Opaque, floor.State).Instances.push_back(floor.Instance);
        }
        return std::move(_queue);
    }

private:
    struct Floor {
        float Height;
        MeshState State;
        MeshInstance Instance;
    };

    void Visit(const Node& node, bool isInInterface, Piece::List& outer)
    {
        if (!node.IsActive()) {
            return;
        }
        // Once a node has a rect, its whole subtree counts as interface, from which Add takes only
        // meshes.
        isInInterface = isInInterface || node.HasRect();
        const auto* group = node.Get<SortingGroup>();
        Piece::List members;
        // The node's own components go into its group as well. A disabled group lets everything
        // through to the enclosing list.
        Piece::List& pieces = group && group->IsEnabled() ? members : outer;

        for (const auto& component : node.Components()) {
            if (component->IsEnabled()) {
                Add(*component, isInInterface, pieces);
            }
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            Visit(node.Child(i), isInInterface, pieces);
        }
        // A group that collected nothing leaves no piece; any other is sorted outside as one piece
        // at its node's position.
        if (!members.empty()) {
            outer.push_back(
                {group->GetSortingLayer(), group->SortingOrder(), DistanceOf(node.Position()), std::move(members)});
        }
    }

    void Add(const Component& component, bool isInInterface, Piece::List& pieces)
    {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
            AddMesh(*renderer, pieces);
        } else if (isInInterface) {
            return;
        } else if (const auto* flat = dynamic_cast<const FlatDrawable*>(&component)) {
            AddFlat(*flat, pieces);
        } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
            // With several lights, the one visited last wins.
            _queue.Sunlight = light->GetLighting();
        }
    }

    void AddFlat(const FlatDrawable& flat, Piece::List& pieces) const
    {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(&flat);
        // Only sprites are culled here; other drawables are queued wherever they are.
        if (!sprite || _frustum.MayShow(sprite->WorldBounds())) {
            pieces.push_back(
                {flat.GetSortingLayer(), flat.SortingOrder(), DistanceOf(flat.GetNode().Position()), &flat});
        }
    }

    void AddMesh(const MeshRenderer& renderer, Piece::List& pieces)
    {
        if (!renderer.SharedMesh()) {
            return;
        }
        const Mat4& toWorld = renderer.GetNode().WorldMatrix();
        const Bounds bounds = renderer.WorldBounds();
        // Must come before the culling below, or meshes out of sight would lose their shadows.
        if (CastsShadow(renderer) && !IsFloor(bounds)) {
            _queue.Casters.push_back({renderer.Id(), renderer.DrawnMesh(), toWorld});
        }
        if (renderer.Shadows() == ShadowCasting::Only || !_frustum.MayShow(bounds)) {
            return;
        }

        _queue.MeshBounds = _queue.MeshBounds.value_or(bounds);
        _queue.MeshBounds->Encapsulate(bounds);
        const Faces outside = OuterFaces(toWorld);
        for (int slot = 0; slot < renderer.SharedMesh()->SlotCount(); ++slot) {
            const MeshState state = StateOf(renderer, slot, outside);
            MeshInstance instance = InstanceOf(renderer, slot);
            instance.ShadowLift = IsFloor(bounds) ? 0.0f : 1.0f;
            // An opaque surface that is being faded turns see-through by itself.
            if (renderer.DrawnMaterial(slot).Blend != BlendMode::Opaque || instance.BaseColor.a < 1.0f) {
                // Markings on the floor go under whatever else is see-through, wherever their middle lies.
                const float distance =
                    IsFloor(bounds) ? std::numeric_limits<float>::max() : DistanceOf(bounds.Center());
                pieces.push_back(
                    {renderer.GetSortingLayer(), renderer.SortingOrder(), distance, MeshBatch{state, {instance}}});
            } else if (IsFloor(bounds)) {
                _floors.push_back({bounds.Max.y, state, instance});
            } else {
                BatchFor(_queue.Opaque, state).Instances.push_back(instance);
            }
        }
    }

    static bool CastsShadow(const MeshRenderer& renderer)
    {
        if (renderer.Shadows() != ShadowCasting::On) {
            return renderer.Shadows() == ShadowCasting::Only;
        }
        // One opaque slot is enough. The material's blend mode decides and not the alpha, so an
        // opaque mesh faded to 0.5 keeps its shadow.
        for (int slot = 0; slot < renderer.SharedMesh()->SlotCount(); ++slot) {
            if (renderer.DrawnMaterial(slot).Blend == BlendMode::Opaque) {
                return true;
            }
        }
        return false;
    }

    // Measured from the world's origin and not from the eye: that offset is the same for each
    // point and leaves the order as it is.
    float DistanceOf(Vec3 point) const { return glm::dot(point, _view.SortAxis.value_or(_view.Forward())); }

    void QueueInOrder(Piece::List& pieces)
    {
        // Lower layers and orders come first, then greater distances: 9 and 5 give the keys -9 and
        // -5, so 9 is drawn first. Ties keep the order in which they were gathered.
        std::ranges::stable_sort(
            pieces, {}, [](const Piece& piece) { return std::tuple(piece.Layer, piece.Order, -piece.Distance); });
        for (Piece& piece : pieces) {
            std::visit([this](auto& what) { this->Queue(what); }, piece.What);
        }
    }

    // Sorted among themselves, the members stay together: no piece from outside comes between
    // them.
    void Queue(Piece::List& group) { QueueInOrder(group); }
    void Queue(const FlatDrawable* flat) { flat->Draw(OpenList(), _drawView); }
    void Queue(const DrawList* canvas) { OpenList().Append(*canvas); }

    void Queue(MeshBatch& batch)
    {
        // A drawable may have added nothing to the open list. Removing that list lets this batch
        // join the mesh batch before it.
        if (const DrawList* list = Last<DrawList>(); list && list->IsEmpty()) {
            _queue.SeeThrough.pop_back();
        }
        // Joining any batch but the last would draw the copy too early. AddMesh puts one instance
        // in each batch, so the front is all there is.
        if (MeshBatch* last = Last<MeshBatch>(); last && last->State == batch.State) {
            last->Instances.push_back(batch.Instances.front());
        } else {
            _queue.SeeThrough.emplace_back(std::move(batch));
        }
    }

    template <class Step>
    Step* Last()
    {
        return _queue.SeeThrough.empty() ? nullptr : std::get_if<Step>(&_queue.SeeThrough.back());
    }

    // Neighbouring flats and canvases fill one list. The reference holds only until another step
    // is added, as the vector may move.
    DrawList& OpenList()
    {
        if (!Last<DrawList>()) {
            _queue.SeeThrough.emplace_back(DrawList());
        }
        return *Last<DrawList>();
    }

    const View& _view;
    Frustum _frustum;
    DrawView _drawView;
    std::vector<Floor> _floors;
    RenderQueue _queue;
};

}  // namespace

RenderQueue RenderQueue::Gather(std::span<Node* const> roots, const View& view,
                                std::span<const InterfaceFrame::WorldLayer> canvases)
{
    return Gatherer(view).Gather(roots, canvases);
}

}  // namespace Velmora
