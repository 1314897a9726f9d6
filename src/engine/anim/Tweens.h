// The usual kinds of tween. None moves until it is played or put in a sequence.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"

namespace Velmora {

class Node;

namespace Tweens {

/// Any value: `get` reads where it starts, `set` shows it. Both are called only while `target` lives.
template <class T, class Get, class Set>
Tween Value(const Object& target, Get get, Set set, T to, float duration)
{
    return Tween(target, duration, [get, set, to] {
        return [set, to, from = T(get())](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); };
    });
}

/// A property with a getter and a setter: `Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 1)`.
template <class Target, class Owner, class T, class Set>
Tween Property(Target& target, T (Owner::*get)() const, Set set, std::type_identity_t<T> to, float duration)
{
    return Value(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
        duration);
}

Tween Move(Node& node, Vec3 to, float duration);
Tween MoveLocal(Node& node, Vec3 to, float duration);
/// These leave the other coordinates to others.
Tween MoveLocalX(Node& node, float to, float duration);
Tween MoveLocalY(Node& node, float to, float duration);

Tween MoveAnchoredX(Node& node, float to, float duration);
Tween MoveAnchoredY(Node& node, float to, float duration);
Tween SizeDelta(Node& node, Vec2 to, float duration);

Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);

/// To those Euler angles, by the shortest way.
Tween Rotate(Node& node, Vec3 to, float duration);
Tween RotateLocal(Node& node, Vec3 to, float duration);
/// By those Euler angles, whole turns included.
Tween SpinLocal(Node& node, Vec3 by, float duration);

/// Swings from side to side along a random line in x and y, and ends where it began.
Tween Shake(Node& node, float strength, float swingsPerSecond, float duration);

/// Runs the callback after that long, if `owner` still lives.
TweenHandle After(const Object* owner, float seconds, std::function<void()> callback);

/// Kills the tweens of that target and the sequences that it owns.
void Kill(const Object& target);
void KillAll();

}  // namespace Tweens
}  // namespace Velmora
