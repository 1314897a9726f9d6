// Makes the camera on its node follow the live virtual camera, and carries it over when another becomes live.
#pragma once

#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "platform/base/EnumNames.h"

namespace Velmora {

enum class BlendStyle { Cut, Linear, EaseInOut };
VELMORA_ENUM(BlendStyle, Cut, Linear, EaseInOut);

struct BlendDefinition {
    static void Describe(TypeBuilder<BlendDefinition>& type);

    BlendStyle Style = BlendStyle::EaseInOut;
    float Time = 1.0f;
};

class CameraBlender final : public Component {
public:
    static void Describe(TypeBuilder<CameraBlender>& type);

    /// Used for the changes that follow.
    const BlendDefinition& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const BlendDefinition& blend) { _defaultBlend = blend; }

    bool IsBlending() const { return _elapsed < _blend.Time; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Advance(float seconds);

    BlendDefinition _defaultBlend;
    BlendDefinition _blend{BlendStyle::Cut, 0.0f};
    float _elapsed = 0.0f;
    Ref<VirtualCamera> _live;
    CameraShot _from;
    CameraShot _shown;
};

}  // namespace Velmora
