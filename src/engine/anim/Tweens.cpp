/*
 * Makes the usual tweens for nodes by pairing a getter with a setter, and offers delayed calls and
 * kills. The closures hold references to the node or its rect, and the node is also the tween's
 * target, so they stop being called when it dies. Turn, SpinLocal and Shake read their start value
 * when the tween begins, not when it is made.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenRunner.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace Velmora::Tweens {
namespace {

template <class Holder, class Vector>
Tween Coordinate(Node& node, Holder& holder, Vector (Holder::*get)() const, void (Holder::*set)(Vector), int axis,
                 float to, float duration)
{
    const auto write = [&holder, get, set, axis](float value) {
        // The whole vector is read again at each write, so tweens on x and y can run together
        // without undoing each other.
        Vector vector = (holder.*get)();
        vector[axis] = value;
        (holder.*set)(vector);
    };
    return Value(
        node, [&holder, get, axis] { return (holder.*get)()[axis]; }, write, to, duration);
}

Tween LocalCoordinate(Node& node, int axis, float to, float duration)
{
    return Coordinate(node, node, &Node::LocalPosition, &Node::SetLocalPosition, axis, to, duration);
}

Tween AnchoredCoordinate(Node& node, int axis, float to, float duration)
{
    return Coordinate(node, node.GetRect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis,
                      to, duration);
}

Tween RectProperty(Node& node, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 to,
                   float duration)
{
    RectTransform& rect = node.GetRect();
    return Value(
        node, [&rect, get] { return (rect.*get)(); }, [&rect, set](Vec2 value) { (rect.*set)(value); }, to, duration);
}

Tween Turn(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 to, float duration)
{
    return Tween(node, duration, [&node, get, set, to = FromEuler(to)] {
        // The slerp takes the shorter way round: a goal 270 degrees onward is reached by turning
        // 90 degrees back, and a full turn does not move at all. SpinLocal is the one for such
        // turns.
        return [&node, set, to, from = (node.*get)()](float progress) { (node.*set)(glm::slerp(from, to, progress)); };
    });
}

}  // namespace

Tween Move(Node& node, Vec3 to, float duration)
{
    return Property(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween MoveLocal(Node& node, Vec3 to, float duration)
{
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween MoveLocalX(Node& node, float to, float duration)
{
    return LocalCoordinate(node, 0, to, duration);
}

Tween MoveLocalY(Node& node, float to, float duration)
{
    return LocalCoordinate(node, 1, to, duration);
}

Tween MoveAnchoredX(Node& node, float to, float duration)
{
    return AnchoredCoordinate(node, 0, to, duration);
}

Tween MoveAnchoredY(Node& node, float to, float duration)
{
    return AnchoredCoordinate(node, 1, to, duration);
}

Tween SizeDelta(Node& node, Vec2 to, float duration)
{
    return RectProperty(node, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween Scale(Node& node, Vec3 to, float duration)
{
    // The cast picks the overload of SetLocalScale that takes a Vec3.
    return Property(node, &Node::LocalScale, static_cast<void (Node::*)(Vec3)>(&Node::SetLocalScale), to, duration);
}

Tween Scale(Node& node, float to, float duration)
{
    return Scale(node, Vec3(to), duration);
}

Tween Rotate(Node& node, Vec3 to, float duration)
{
    return Turn(node, &Node::Rotation, &Node::SetRotation, to, duration);
}

Tween RotateLocal(Node& node, Vec3 to, float duration)
{
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, to, duration);
}

Tween SpinLocal(Node& node, Vec3 by, float duration)
{
    return Tween(node, duration, [&node, by] {
        return [&node, by, from = node.LocalRotation()](float progress) {
            // The angles are scaled before they become a rotation, so halfway through two full
            // turns the node has made one. Multiplying on the right turns it about its own axes as
            // they stood at the start.
            node.SetLocalRotation(from * FromEuler(by * progress));
        };
    });
}

Tween Shake(Node& node, float strength, float swingsPerSecond, float duration)
{
    // A whole number of half waves brings the sine back to 0 at the end, and at least two take the
    // node to both sides. At 10 a second for 0.35 seconds, 3.5 becomes 3.
    const float swings = std::max(2.0f, std::floor(swingsPerSecond * duration));
    const auto begin = [&node, strength, swings] {
        const float angle = Random::Range(0.0f, 2 * Pi);
        const Vec3 reach = Vec3(std::cos(angle), std::sin(angle), 0) * strength;
        return [&node, reach, swings, rest = node.LocalPosition()](float progress) {
            // The sine of a rounded multiple of Pi is not quite 0, so the end puts back the exact
            // rest position.
            node.SetLocalPosition(progress == 1 ? rest : rest + reach * std::sin(progress * swings * Pi));
        };
    };
    // The default OutQuad would make the swings slow down towards the end.
    return Tween(node, duration, begin).Eased(Ease::Linear);
}

TweenHandle After(const Object* owner, float seconds, std::function<void()> callback)
{
    // The duration is the wait, with nothing shown. The owner must not be null; if it dies first,
    // the callback never runs. Completing the handle runs it at once, and killing the handle
    // cancels it.
    return Tween(*owner, seconds, nullptr).OnComplete(std::move(callback)).Play();
}

void Kill(const Object& target)
{
    TweenRunner::Get().Kill(target.Id());
}

void KillAll()
{
    TweenRunner::Get().KillAll();
}

}  // namespace Velmora::Tweens
