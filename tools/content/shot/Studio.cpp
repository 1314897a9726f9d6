/*
 * Turns a node tree into a picture by working out the camera from what will be drawn. Take runs
 * the particles, gathers a render queue, collects its points and lays a ground for the shadow. A
 * view that is one unit high is then set up and zoomed to those points, which changes the lens but
 * not the camera's place, so the perspective stays as planned. The result is drawn at double size,
 * halved and, if wanted, cropped.
 */
#include "content/shot/Studio.h"

#include "content/shot/Darkroom.h"
#include "engine/render/Extents.h"
#include "engine/render/frame/RenderQueue.h"
#include "engine/render/particles/ParticleSystem.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::Content {
namespace {

constexpr int Samples = 4;
constexpr int LargestSide = 2048;
constexpr float SunPitch = 58.0f;
constexpr float SunYawFromCamera = 50.0f;
constexpr float SunIntensity = 0.39f;
/// How far a shadow's soft edge reaches, as a share of the subject's radius.
constexpr float ShadowBlur = 0.03f;

using Points = std::vector<Vec3>;

// Follows the batch's index range, so vertices of the mesh that this batch does not draw cannot
// widen the frame. Shared vertices are added repeatedly, which does bounds no harm.
void AddPoints(Points& points, const MeshBatch& batch)
{
    const MeshData& data = batch.State.Model->Data();
    for (const MeshInstance& instance : batch.Instances) {
        const Mat4 toWorld = instance.ToWorld();
        for (const std::uint32_t index :
             std::span(data.Indices).subspan(batch.State.FirstIndex, batch.State.IndexCount)) {
            points.push_back(toWorld * Vec4(data.Vertices[index].Position, 1.0f));
        }
    }
}

void AddPoints(Points& points, const DrawList& list)
{
    for (const DrawVertex& vertex : list.Vertices()) {
        points.push_back(vertex.Position);
    }
}

Points VerticesOf(const RenderQueue& queue)
{
    Points points;
    for (const MeshBatch& batch : queue.Opaque) {
        AddPoints(points, batch);
    }
    for (const auto& step : queue.SeeThrough) {
        std::visit([&](const auto& what) { AddPoints(points, what); }, step);
    }
    return points;
}

// Starts from the first point, as an empty box at 0 would pull the world's origin into the frame.
// The points must therefore not be empty; callers test that first.
template <class Projection = std::identity>
Bounds BoundsOf(const Points& points, Projection project = {})
{
    Bounds bounds{project(points.front()), project(points.front())};
    for (const Vec3& point : points) {
        bounds.Encapsulate(project(point));
    }
    return bounds;
}

/// All of the subject, as seen from a direction.
RenderQueue GatherAll(Node& subject, Quat rotation)
{
    // The camera's place is not known yet, so a huge box on both sides of the origin stands in for
    // its view. The rotation is already the final one.
    constexpr float Everything = 1e4f;
    const Lens lens{.Orthographic = true, .OrthographicSize = Everything, .Near = -Everything, .Far = Everything};
    return RenderQueue::Gather(std::array{&subject}, {.Rotation = rotation, .Optics = lens});
}

/// Stands the camera back from the subject, with a square window that is one unit high at the subject's middle.
View ViewOf(const Bounds& bounds, Quat rotation, float fieldOfView)
{
    const float radius = glm::length(bounds.Extents());
    const bool isOrthographic = fieldOfView <= 0.0f;
    // Puts the sphere around the bounds just inside the cone of view: radius 1 at 60 degrees gives
    // 1 / sin 30 = 2. The angle serves only to find this distance.
    const float distance = isOrthographic ? 3.0f * radius : radius / std::sin(glm::radians(fieldOfView) / 2.0f);
    return {.Position = bounds.Center() - rotation * Axis::Forward * distance,
            .Rotation = rotation,
            .Optics = {.Orthographic = isOrthographic,
                       .FieldOfView = 2.0f * glm::degrees(std::atan(0.5f / distance)),
                       .OrthographicSize = 0.5f,
                       .Near = 0.02f * distance,
                       .Far = distance + 6.0f * radius}};
}

/// Narrows or widens such a view to a rectangle of its viewport.
void ZoomTo(View& view, const Rect& window)
{
    // Expects the square view of ViewOf, since only there do the window's width and height give
    // the new aspect. The tangent of the half angle is scaled, not the angle. A window centred at
    // 0.75 and 0.5 wide shifts the lens by 0.25 / 0.5 = 0.5.
    Lens& lens = view.Optics;
    lens.FieldOfView = 2.0f * glm::degrees(std::atan(std::tan(glm::radians(lens.FieldOfView) / 2.0f) * window.Height));
    lens.OrthographicSize *= window.Height;
    lens.Shift = (window.Center() - 0.5f) / window.Size();
    view.Aspect = window.Width / window.Height;
}

// Slides each point along the light down to the floor. From height 2 above it, light (0.6, -0.8,
// 0) needs 2.5 steps and lands 1.5 to the side. The light's y must not be 0, which Take makes sure
// of.
Points ShadowsOf(Points points, float floor, Vec3 light)
{
    for (Vec3& point : points) {
        point += light * ((floor - point.y) / light.y);
    }
    return points;
}

void AddShadowCatcher(RenderQueue& queue, const Bounds& subject, const Color& color)
{
    static const auto square = std::make_shared<const Mesh>(
        MeshData{{{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, {0, 1, 2, 0, 2, 3}});
    const float radius = glm::length(subject.Extents());
    // A little below the lowest point, so the ground does not coincide with faces that lie flat on
    // it.
    const Vec3 center(subject.Center().x, subject.Min.y - radius * 0.001f, subject.Center().z);
    MeshInstance instance(ComposeMatrix(center, Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3(3.0f * radius)));
    instance.BaseColor = color.ToVec4();
    instance.Finish.w = 1.0f;
    const MeshState state{.Model = square, .IndexCount = 6, .Shaded = Shading::ShadowCatcher};
    // Goes in front of the subject's own see-through steps.
    queue.SeeThrough.emplace(queue.SeeThrough.begin(), MeshBatch{state, {instance}});
}

/// Zooms the view to the points, and gives the size of the picture.
glm::ivec2 FrameUp(View& view, const Points& subject, const Points& shadow, const ShotPlan& plan)
{
    const auto project = [&view](Vec3 point) { return view.WorldToViewport(point); };
    const Bounds body = BoundsOf(subject, project);
    Bounds all = body;
    if (!shadow.empty()) {
        const Bounds cast = BoundsOf(shadow, project);
        const float blur = ShadowBlur * glm::length(Vec2(body.Extents()));
        all.Encapsulate(Bounds{cast.Min - blur, cast.Max + blur});
    }

    glm::ivec2 size = plan.Size;
    float pixelsPerUnit = 0.0f;
    if (plan.PixelsPerUnit) {
        pixelsPerUnit = *plan.PixelsPerUnit;
        // The viewport is one unit high at the subject's middle, so its measures are units: 1.5 by
        // 2 units at 100 pixels with margin 3 give 156 by 206.
        size = glm::ivec2(glm::ceil(Vec2(all.Size()) * pixelsPerUnit)) + 2 * plan.Margin;
    } else {
        // The subject stays in the middle, although its shadow falls to one side.
        const float reach = std::max(all.Max.x - body.Center().x, body.Center().x - all.Min.x);
        // With the body at 0.5 and everything from 0.3 to 0.9, the reach is 0.4 and the frame runs
        // from 0.1 to 0.9.
        all.Min.x = body.Center().x - reach;
        all.Max.x = body.Center().x + reach;
        const Vec2 fit = Vec2(size - 2 * plan.Margin) / Vec2(all.Size());
        pixelsPerUnit = std::min(fit.x, fit.y);
    }
    // Written as a negation to catch NaN too. Margins that leave no room give a scale of 0 or less
    // and end here.
    if (!(pixelsPerUnit > 0.0f) || std::max(size.x, size.y) > LargestSide) {
        throw std::runtime_error(fmt::format("cannot take a picture of {}x{} pixels", size.x, size.y));
    }
    ZoomTo(view, Rect::FromCenter(all.Center(), Vec2(size) / pixelsPerUnit));
    return size;
}

}  // namespace

// The size is a placeholder that Take replaces. The context is declared before the renderer, so it
// exists when the renderer is built.
Studio::Studio() : _renderer({1, 1}, Samples, Renderer::Quality::Still) {}

Photograph Studio::Take(Node& subject, const ShotPlan& plan)
{
    // Seeds start anew in each call, so particle systems differ from one another but the same shot
    // runs the same way again.
    std::uint64_t seed = 0;
    for (ParticleSystem* system : subject.GetAllInChildren<ParticleSystem>()) {
        system->Simulate(plan.Seconds, ++seed);
    }

    const Quat rotation = FromEuler({plan.Pitch, plan.Yaw, 0.0f});
    RenderQueue queue = GatherAll(subject, rotation);
    if (!subject.GetInChildren<Light>()) {
        // The sun turns with the camera's yaw, so subjects are lit alike from whichever side they
        // are taken.
        queue.Sunlight.Direction = FromEuler({SunPitch, plan.Yaw + SunYawFromCamera, 0.0f}) * Axis::Forward;
        queue.Sunlight.Intensity = SunIntensity;
    }
    const std::array corners = CornersOf(plan.Frame.value_or(Bounds{}));
    // Has to come before the shadow catcher joins the queue, or the corners of that ground would
    // be framed as part of the subject.
    const Points points = plan.Frame ? Points(corners.begin(), corners.end()) : VerticesOf(queue);
    if (points.empty()) {
        throw std::runtime_error("the subject shows nothing");
    }

    Points shadow;
    if (plan.Shadow.A > 0.0f && queue.MeshBounds && queue.Sunlight.Direction.y < 0.0f) {
        AddShadowCatcher(queue, *queue.MeshBounds, plan.Shadow);
        // A given frame is final: the shadow is still drawn, but does not widen the picture.
        shadow = plan.Frame ? Points() : ShadowsOf(points, queue.MeshBounds->Min.y, queue.Sunlight.Direction);
    }
    View view = ViewOf(BoundsOf(points), rotation, plan.FieldOfView);
    const glm::ivec2 size = FrameUp(view, points, shadow, plan);

    // Halve brings this back to the planned size, which smooths edges beyond the renderer's own
    // samples.
    _renderer.Resize(size * 2);
    _renderer.DrawAlone(queue, view);
    // The view is zoomed by now, so the origin is measured in the final picture; Crop restates it
    // if it cuts.
    Photograph photograph{Halve(_renderer.ReadPixels()), view.WorldToViewport(subject.Position())};
    return plan.Crop ? Crop(photograph, plan.Margin) : photograph;
}

}  // namespace Velmora::Content
