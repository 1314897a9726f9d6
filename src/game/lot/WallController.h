// One cell's length of wall at the edge of the car park.
#pragma once

#include "engine/scene/Component.h"
#include "game/levels/Orientation.h"

namespace Velmora {

class ClipPlayer;

namespace WallExtensions {

/// The Euler angles of a piece on that side, which turn its +z outwards.
Vec3 WallRotation(Orientation side);

/// Whether the piece runs along z.
constexpr bool WallVertical(Orientation side)
{
    return side == Orientation::East || side == Orientation::West;
}

}  // namespace WallExtensions

class WallController final : public Component {
public:
    /// `pos` is a column on the north and south sides, and a row on the others.
    void Init(int pos, Orientation side);
    void SetPos(int pos);
    /// The side of the car park that it stands on.
    Orientation GetOrientation() const { return _orientation; }

    /// The bump when a car runs into it.
    void PlayAnim();

private:
    void OnStart() override;

    Orientation _orientation = Orientation::North;
    Ref<ClipPlayer> _animation;
};

}  // namespace Velmora
