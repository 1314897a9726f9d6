// The hand that an annoyed driver waves out of the window.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace Velmora {

class CarController;

class ShakeHand final : public Component {
public:
    /// Null when its template is missing.
    static ShakeHand* Create(Node& parent);

    void PlayWithCar(const CarController& car);
    bool IsPlaying() const { return _wave.IsAlive(); }

private:
    void OnUpdate() override;

    Ref<const CarController> _car;
    TweenHandle _wave;
};

}  // namespace Velmora
