// Frames the fight: one virtual camera a shot, and the blends between them.
#pragma once

#include "engine/render/cameras/CameraBlender.h"

#include <vector>

namespace Velmora::STC {

/// The scene's shots, by their place in its list.
namespace Shot {
enum : int { Overview, FirstRound, UppercutCloseUp, UppercutWide, SecondRound, KnockoutCloseUp, KnockoutWide };
}

class STC_CameraController final : public Component {
public:
    static void Describe(TypeBuilder<STC_CameraController>& type);

    int CameraIndex() const { return _cameraIndex; }

    // An index past the last shot wraps round.
    void CutToShot(int index);
    void LinearToShot(int index, float duration);
    void EaseInOutToShot(int index, float duration);

    /// A short pulse of zoom, for a heavy hit.
    void Blurred();
    /// Runs a shot along its dolly path, if it has one.
    void MoveCameraWithPath(int index, float duration);
    void Restore() { CutToShot(Shot::Overview); }

    Ref<CameraBlender> CMBrain;
    std::vector<Ref<VirtualCamera>> CMVcams;

private:
    void OnStart() override;

    void BlendToShot(int index, BlendDefinition blend);
    void SwitchCamera();

    BlendDefinition _blendDef{BlendStyle::EaseInOut, 1};
    int _cameraIndex = 0;
};

}  // namespace Velmora::STC
