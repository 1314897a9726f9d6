/*
 * Keeps the enabled virtual cameras in one shared list, from which `Live` picks by priority, and
 * works out the shot that a camera gives. Enabling adds a camera to the list and disabling takes
 * it out, so a disabled one cannot become live.
 */
#include "engine/render/cameras/VirtualCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/EnabledList.h"

namespace Velmora {
namespace {

EnabledList<VirtualCamera> s_cameras;

}  // namespace

void TrackedDolly::Describe(TypeBuilder<TrackedDolly>& type)
{
    type.Field("Path", &TrackedDolly::Path)
        .Field("Position", &TrackedDolly::Position)
        .Field("Units", &TrackedDolly::Units);
}

VELMORA_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Field("Lens", &VirtualCamera::_lens)
        .Field("Priority", &VirtualCamera::_priority)
        .Field("Dolly", &VirtualCamera::_dolly)
        .Field("LookAt", &VirtualCamera::_lookAt);
}

VirtualCamera* VirtualCamera::Live()
{
    return s_cameras.Best(&VirtualCamera::_priority);
}

CameraShot VirtualCamera::Shot() const
{
    // The node's pose is the fallback: a dolly with a path replaces the position, a target the
    // rotation.
    CameraShot shot{GetNode().Position(), GetNode().Rotation(), _lens};
    if (_dolly && _dolly->Path) {
        shot.Position = _dolly->Path->PointAt(_dolly->Position, _dolly->Units);
    }
    // Must follow the dolly, since the direction is taken from the final position.
    if (_lookAt) {
        shot.Rotation = LookRotation(_lookAt->Position() - shot.Position);
    }
    return shot;
}

void VirtualCamera::OnEnable()
{
    s_cameras.Add(*this);
}

void VirtualCamera::OnDisable()
{
    s_cameras.Remove(*this);
}

}  // namespace Velmora
