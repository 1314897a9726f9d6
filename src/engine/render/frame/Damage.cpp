/*
 * Reduces each frame to marks, digests of the things drawn with the space they cover, and finds
 * what changed by comparing them with those of the call before. `MarkAll` gathers and sorts the
 * marks, and `Compare` projects the unmatched ones onto the viewport and joins them into a few
 * areas. When the camera, background or light differs, or mending would cost too much, the answer
 * is the whole picture. Each `Compare` replaces the remembered frame, so its areas only fit a
 * picture that was brought up to date after the previous call.
 */
#include "engine/render/frame/Damage.h"

#include "engine/render/Extents.h"

#include <iterator>
#include <limits>
#include <string_view>

namespace Velmora {
namespace {

/// Drawing one more area costs about as much as drawing this share of the picture.
constexpr float CostOfAnArea = 0.015f;
/// Each area repeats draw calls.
constexpr std::size_t MostAreas = 4;
/// Beyond this share, drawing everything at once is cheaper.
constexpr float MostWorthMending = 0.7f;

// Hashes raw bytes: a pointer counts by its address, and equal values match only if all their
// bytes do, padding included.
template <class... Values>
std::size_t DigestOf(const Values&... values)
{
    std::array<char, (sizeof(Values) + ...)> bytes;
    char* next = bytes.data();
    ((next = std::copy_n(reinterpret_cast<const char*>(&values), sizeof(Values), next)), ...);
    return std::hash<std::string_view>{}({bytes.data(), bytes.size()});
}

std::size_t DigestOfPicture(const Texture* picture)
{
    // The version makes a texture count as changed after `Update`, though its address stays the
    // same.
    return picture ? DigestOf(picture, picture->Version()) : 0;
}

Bounds SpaceOf(const MeshState& state, const MeshInstance& instance)
{
    return state.Model->LocalBounds().Transformed(instance.ToWorld());
}

/// May reach beyond the viewport.
Rect AreaOf(const Bounds& space, const Mat4& worldToClip)
{
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : CornersOf(space)) {
        const Vec4 clip = worldToClip * Vec4(corner, 1.0f);
        // A corner level with the eye or behind it has no usable projection, so the thing is taken
        // to reach everywhere.
        if (clip.w <= 0.0f) {
            return Damage::Everything;
        }
        min = glm::min(min, Vec2(clip) / clip.w);
        max = glm::max(max, Vec2(clip) / clip.w);
    }
    return Rect::FromCorners(min * 0.5f + 0.5f, max * 0.5f + 0.5f);
}

float ShareOf(const Rect& area)
{
    return area.Width * area.Height;
}

/// Joins it to its neighbours for as long as that adds no more than `allowance` to what is drawn.
void AddArea(std::vector<Rect>& areas, Rect area, float allowance)
{
    if (!area.Overlaps(Damage::Everything)) {
        return;
    }
    // Cut to the viewport, so that shares count only what can be seen.
    area = Rect::FromCorners(glm::max(area.Min(), 0.0f), glm::min(area.Max(), 1.0f));
    const auto isWorthJoining = [&](const Rect& other) {
        // With an allowance of 0.015, two areas of 0.1 by 0.1 with a gap of 0.1 between them join,
        // as 0.03 is below 0.035.
        return ShareOf(Union(area, other)) <= ShareOf(area) + ShareOf(other) + allowance;
    };
    // Searches from the start after each join, as the grown area may now suit one that was passed
    // over.
    for (auto other = areas.end(); (other = std::ranges::find_if(areas, isWorthJoining)) != areas.end();) {
        area = Union(area, *other);
        areas.erase(other);
    }
    areas.push_back(area);
}

class Marker {
public:
    std::vector<Damage::Mark> Marks;
    std::vector<std::shared_ptr<const void>> Held;

    /// `place` tells apart things whose order matters.
    void Add(const MeshBatch& batch, std::size_t place)
    {
        const MeshState& state = batch.State;
        const std::size_t shared = DigestOf(state.Model.get(), state.FirstIndex, state.Drawn, state.Tiling,
                                            state.Shaded, DigestOfPicture(state.Picture.get()));
        for (const MeshInstance& instance : batch.Instances) {
            Marks.push_back({DigestOf(shared, instance, place), SpaceOf(state, instance)});
            // Zero stands for things whose order does not matter and stays zero. Otherwise each
            // copy takes the next number, so swapping two different copies changes both digests.
            place += place > 0 ? 1 : 0;
        }
        Held.insert(Held.end(), {state.Model, state.Picture});
    }

    void Add(const DrawList& list, std::size_t place)
    {
        for (const DrawList::Batch& batch : list.Batches()) {
            const std::size_t shared =
                DigestOf(DigestOfPicture(batch.Picture.get()), batch.Inside.value_or(DrawList::Clip{}),
                         batch.Outside.value_or(DrawList::Hole{}));
            // Marks single triangles, so a change in a long list only damages the places of those
            // that differ.
            for (std::uint32_t first = batch.FirstIndex; first + 2 < batch.FirstIndex + batch.IndexCount; first += 3) {
                const auto corner = [&](int i) -> const DrawVertex& {
                    return list.Vertices()[list.Indices()[first + i]];
                };
                Bounds space{corner(0).Position, corner(0).Position};
                space.Encapsulate(corner(1).Position);
                space.Encapsulate(corner(2).Position);
                Marks.push_back({DigestOf(shared, corner(0), corner(1), corner(2), place++), space});
            }
            Held.push_back(batch.Picture);
        }
    }

    /// A shadow shows anywhere between its caster and the lowest floor.
    void Add(const ShadowCaster& caster, Vec3 light, float floor, float blur)
    {
        constexpr float LowestSun = -0.01f;
        Bounds space = caster.Model->LocalBounds().Transformed(caster.ToWorld);
        // The way the top of the caster travels to reach the floor: from height 3 to 0 under light
        // (0.6, -0.8, 0), it is (2.25, -3, 0). The limit on `light.y` avoids dividing by zero
        // under level light.
        const Vec3 fall = light * ((floor - space.Max.y) / std::min(light.y, LowestSun));
        space.Encapsulate(Bounds{space.Min + fall, space.Max + fall});
        space = {space.Min - blur, space.Max + blur};
        space.Min.y = floor;
        Marks.push_back({DigestOf(caster.Model.get(), caster.ToWorld), space});
        Held.push_back(caster.Model);
    }
};

Marker MarkAll(const RenderQueue& queue, float shadowBlur)
{
    Marker marker;
    for (const MeshBatch& batch : queue.Opaque) {
        marker.Add(batch, 0);
    }
    const std::size_t opaqueCount = marker.Marks.size();
    for (const auto& step : queue.BeforeLastFlats()) {
        // Numbers run on from step to step and start at 1, since 0 would mean that order is
        // ignored: after 10 opaque marks and 3 others, the next place is 4.
        std::visit([&](const auto& what) { marker.Add(what, marker.Marks.size() - opaqueCount + 1); }, step);
    }
    for (const ShadowCaster& caster : queue.Casters) {
        marker.Add(caster, queue.Sunlight.Direction, queue.MeshBounds.value_or(Bounds{}).Min.y, shadowBlur);
    }
    // The comparison in `Compare` needs both lists sorted by digest. It also hides the order of
    // opaque meshes.
    std::ranges::sort(marker.Marks, {}, &Damage::Mark::Digest);
    return marker;
}

}  // namespace

std::vector<Rect> Damage::Compare(const RenderQueue& queue, const View& view, float shadowBlur)
{
    Marker marker = MarkAll(queue, shadowBlur);
    // Keeps the old meshes and textures alive until the comparison ends, so none of their
    // addresses can be reused in the new frame.
    const std::optional<Frame> before = std::move(_last);
    const Frame& now = _last.emplace(
        Frame{view.WorldToClip(), view.Background, queue.Sunlight, std::move(marker.Marks), std::move(marker.Held)});
    if (!before || before->WorldToClip != now.WorldToClip || before->Background != now.Background ||
        before->Sunlight != now.Sunlight) {
        return {Everything};
    }

    std::vector<Mark> changes;
    // A thing that moved appears twice, with its old and its new space, so both places are
    // redrawn. Duplicates are counted: three equal marks before and two now leave one change.
    std::ranges::set_symmetric_difference(before->Marks, now.Marks, std::back_inserter(changes), {}, &Mark::Digest,
                                          &Mark::Digest);
    std::vector<Rect> areas;
    for (const Mark& change : changes) {
        AddArea(areas, AreaOf(change.Space, now.WorldToClip), CostOfAnArea);
    }
    // Ends because the allowance keeps growing: no union exceeds the viewport's share of 1, so at
    // the latest an allowance of 1 joins everything.
    for (float allowance = 2.0f * CostOfAnArea; areas.size() > MostAreas; allowance += CostOfAnArea) {
        for (const Rect& area : std::exchange(areas, {})) {
            AddArea(areas, area, allowance);
        }
    }
    float cost = 0.0f;
    for (const Rect& area : areas) {
        cost += CostOfAnArea + ShareOf(area);
    }
    // Two areas of 0.2 cost 0.43 and are kept, while four cost 0.86 and become `Everything`.
    // Without changes the list is empty.
    return cost > MostWorthMending ? std::vector{Everything} : areas;
}

MeshBatch Damage::Within(const MeshBatch& batch, const Rect& area, const Mat4& worldToClip)
{
    MeshBatch part{batch.State, {}};
    std::ranges::copy_if(batch.Instances, std::back_inserter(part.Instances), [&](const MeshInstance& instance) {
        // Tests the box around a copy, so some copies that miss the area may be kept.
        return AreaOf(SpaceOf(batch.State, instance), worldToClip).Overlaps(area);
    });
    return part;
}

}  // namespace Velmora
