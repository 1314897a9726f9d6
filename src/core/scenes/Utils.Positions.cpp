// Conversions between the world and the interface, and helpers for rigs.
#include "core/scenes/Utils.h"

#include "core/ui/UiUtils.h"
#include "core/ui/controls/RectTransformExtensions.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Velmora::Utils {

// Goes through world space, so the two nodes need no common parent. The result can be used as the
// local position of a child of targetParent.
Vec3 ConvertLocPosToLocPos(const Node& node, const Node& targetParent)
{
    return targetParent.InverseTransformPoint(node.Position());
}

Vec3 ConvertWorldPosToUIPos(Vec3 worldPos, const Node& parentRect)
{
    const Vec2 screenPoint = Camera::Main()->WorldToScreenPoint(worldPos);
    // Falls back to the node's origin when the screen point cannot be converted.
    return {Canvas::RootOf(parentRect)->ToLocal(parentRect, screenPoint).value_or(Vec2(0)), 0};
}

Vec3 ConverUiPosToWorldPos(const Node& node, const Node& target)
{
    const Camera& camera = *Camera::Main();
    const Vec2 screenPoint = Canvas::RootOf(node)->ToScreen(node.Position());
    // The third value is the depth: a camera at (0, 0, -10) and a target at the origin give 10.
    return camera.ScreenToWorldPoint({screenPoint, glm::distance(camera.GetNode().Position(), target.Position())});
}

std::array<Vec3, 4> GetUiCornersPosition(const RectTransform& rect)
{
    // Adds only the position, so the node's own scale and rotation are left out. A node at (100,
    // 50) with a rect from (-20, -10) to (20, 10) gives corners from (80, 40) to (120, 60).
    const Vec2 origin = rect.GetNode().LocalPosition();
    const Vec2 min = origin + rect.LocalRect().Min();
    const Vec2 max = origin + rect.LocalRect().Max();
    return {Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
}

void SetNotchPos(Node& node)
{
    // Sets the offset rather than adding to it, so repeated calls do not push the node further
    // down. Without a notch the node keeps its place.
    if (const float notch = UiUtils::GetNotchHeight(); notch > 0) {
        RectTransformExtensions::SetAnchoredY(node.GetRect(), -notch);
    }
}

float GetBottomNotchHeight()
{
    return Screen::SafeArea().YMin();
}

void ForceUpdateLayout(Node& node)
{
    Layout::Rebuild(node);
}

float GetAngleFromTan(float tan)
{
    // A tangent of 1 gives 45. Results lie between -90 and 90, so opposite directions give the
    // same angle.
    return glm::degrees(std::atan(tan));
}

float GetDurationOfSkeletonAnim(const ClipPlayer& rig, std::string_view name)
{
    const std::shared_ptr<Clip> clip = rig.FindClip(name);
    return clip ? clip->Length() : 0;
}

void UseSkeletonToChangeSkinThroughSlot(Node& rig, std::string_view slotName, std::string_view attachmentName)
{
    // An unknown slot changes nothing, but an unknown attachment name hides all of the slot's
    // children.
    if (const Node* slot = rig.FindDescendant(slotName)) {
        for (Node* attachment : slot->Children()) {
            attachment->SetActive(attachment->Name() == attachmentName);
        }
    }
}

}  // namespace Velmora::Utils
