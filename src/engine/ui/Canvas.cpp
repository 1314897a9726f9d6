/*
 * Fits a root screen canvas to the screen and converts points between the screen and the canvas's
 * nodes. `ScaleFactor` feeds `FitToScreen`, which runs on creation and whenever the match changes.
 * Enabled canvases enter themselves in the list that `Interface` holds and leave it when disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Interface.h"

namespace Velmora {

VELMORA_COMPONENT(Canvas);

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field("Space", &Canvas::_space)
        .Field("Camera", &Canvas::_camera)
        .Field("Match", &Canvas::_match)
        .Field("OverrideSorting", &Canvas::_overridesSorting)
        .Field("SortingLayer", &Canvas::_sortingLayer)
        .Field("SortingOrder", &Canvas::_sortingOrder);
}

Canvas* Canvas::RootOf(const Node& node)
{
    // Ancestors are asked first, so the highest canvas wins; null when there is none on the way
    // up.
    Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

Camera* Canvas::GetCamera() const
{
    return _camera ? _camera.Get() : Camera::Main();
}

void Canvas::SetMatch(std::optional<float> match)
{
    _match = match;
    FitToScreen();
}

float Canvas::ScaleFactor() const
{
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    // A 1500 x 2001 screen has ratios 2 and 1.5: match 0 gives 2, match 1 gives 1.5, and no match
    // takes the smaller, 1.5.
    return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ToScreen(Vec3 world) const
{
    const Camera* camera = _space == CanvasSpace::World ? GetCamera() : nullptr;
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vec2> Canvas::ToLocal(const Node& node, Vec2 screenPoint) const
{
    Ray ray{Vec3(screenPoint, 0), Axis::Forward};
    if (_space == CanvasSpace::World) {
        const Camera* camera = GetCamera();
        if (!camera) {
            return std::nullopt;
        }
        ray = camera->ScreenPointToRay(screenPoint);
    }
    // The ray stands in for the node's z axis, which is often scaled to nothing and plays no part in its plane.
    const Mat4& pose = node.WorldMatrix();
    // Solves origin + t * direction = position + x * X + y * Y, so the solution holds the local x
    // and y, and t in z.
    const Mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -ray.Direction};
    // Also fails when the ray runs parallel to the node's plane, as there is no single meeting
    // point.
    if (!std::isnormal(glm::determinant(axes))) {
        return std::nullopt;
    }
    const Vec3 solution = glm::inverse(axes) * (ray.Origin - Vec3(pose[3]));
    const bool isBehindCamera = _space == CanvasSpace::World && solution.z < 0;
    return isBehindCamera ? std::nullopt : std::optional<Vec2>(solution);
}

void Canvas::OnCreate()
{
    // A nested canvas that was given no rectangle is still part of the interface.
    GetRect();
    FitToScreen();
}

void Canvas::OnEnable()
{
    Interface::Get()._canvases.push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Interface::Get()._canvases, this);
}

bool Canvas::IsRoot() const
{
    return RootOf(GetNode()) == this;
}

void Canvas::FitToScreen()
{
    // A nested canvas already inherits the root's scale and would otherwise be scaled twice.
    if (_space != CanvasSpace::Screen || !IsRoot()) {
        return;
    }
    Node& node = GetNode();
    // Dividing by the parent's world scale cancels it, leaving `ScaleFactor()` as the scale in the
    // world.
    const Vec3 scale = ScaleFactor() / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1));
    const Vec3 center(Screen::Size() / 2.0f, 0);
    GetRect().SetPivot(Vec2(0.5f));
    // At a factor of 1.5, a 1500 x 2001 screen gives a size of 1000 x 1334 units.
    GetRect().SetSize(Screen::Size() / ScaleFactor());
    // Setting either makes the whole tree work its place out again.
    if (node.LocalScale() != scale) {
        node.SetLocalScale(scale);
    }
    if (!NearlyEqual(node.Position(), center)) {
        node.SetPosition(center);
    }
}

}  // namespace Velmora
