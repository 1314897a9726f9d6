// The barrier at the end of the ring road. It stays up while cars keep coming. Its model, the first child, is the
// theme's.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class ClipPlayer;
class Metrics;
class ParticleSystem;

class ExitGateController final : public Component {
public:
    static constexpr float KeepOpenTime = 2;

    void UpdatePosition(const Metrics& metrics);

    /// Opens it, or keeps it open for longer.
    void Open();
    void CloseGate();
    bool IsOpen() const { return _isOpen; }

    /// Takes its parts from a new model.
    void Refresh();

private:
    void OnUpdate() override;

    Ref<ClipPlayer> _anim;
    Ref<ParticleSystem> _exitParticleLeft;
    Ref<ParticleSystem> _exitParticleRight;
    bool _isOpen = false;
    float _startOpenTime = 0;
};

}  // namespace Velmora
