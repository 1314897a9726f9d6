/*
 * Copies the live virtual camera's shot to the node and its `Camera` on each late update, and
 * blends when another camera becomes live. `Advance` does all of it: it notices the change,
 * restarts the clock, mixes the shots and writes the result. While no camera is live, the node
 * keeps its last pose.
 */
#include "engine/render/cameras/CameraBlender.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"

namespace Velmora {
namespace {

CameraShot Mix(const CameraShot& from, const CameraShot& to, float share)
{
    // Parts of the lens that are not mixed below switch to those of `to` at once.
    CameraShot mixed{Lerp(from.Position, to.Position, share), glm::slerp(from.Rotation, to.Rotation, share), to.Optics};
    mixed.Optics.FieldOfView = Lerp(from.Optics.FieldOfView, to.Optics.FieldOfView, share);
    mixed.Optics.OrthographicSize = Lerp(from.Optics.OrthographicSize, to.Optics.OrthographicSize, share);
    mixed.Optics.Shift = Lerp(from.Optics.Shift, to.Optics.Shift, share);
    return mixed;
}

}  // namespace

void BlendDefinition::Describe(TypeBuilder<BlendDefinition>& type)
{
    type.Field("Style", &BlendDefinition::Style).Field("Time", &BlendDefinition::Time);
}

VELMORA_COMPONENT(CameraBlender);

void CameraBlender::Describe(TypeBuilder<CameraBlender>& type)
{
    type.Field("DefaultBlend", &CameraBlender::_defaultBlend);
}

void CameraBlender::OnStart()
{
    Advance(0.0f);
}

void CameraBlender::OnLateUpdate()
{
    Advance(Time::Delta());
}

void CameraBlender::Advance(float seconds)
{
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        return;
    }
    if (_live != live) {
        // Starting from what is on the screen lets one blend interrupt another without a jump.
        const bool isCut = !_live || _defaultBlend.Style == BlendStyle::Cut;
        // A copy, so that a new default does not alter a blend already under way. The first live
        // camera cuts, as nothing has been shown to start from.
        _blend = {_defaultBlend.Style, isCut ? 0.0f : _defaultBlend.Time};
        _from = _shown;
        _elapsed = 0.0f;
        _live = live;
    }

    _elapsed += seconds;
    _shown = live->Shot();
    // A cut has a time of zero and never gets here, which also keeps the division valid. A quarter
    // of the way through, `EaseInOut` gives a share of about 0.16.
    if (IsBlending()) {
        const float time = _elapsed / _blend.Time;
        _shown = Mix(_from, _shown, _blend.Style == BlendStyle::Linear ? time : glm::smoothstep(0.0f, 1.0f, time));
    }

    GetNode().SetPosition(_shown.Position);
    GetNode().SetRotation(_shown.Rotation);
    GetNode().Require<Camera>().GetLens() = _shown.Optics;
}

}  // namespace Velmora
