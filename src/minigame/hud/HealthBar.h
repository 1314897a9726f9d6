// The car's health: a bar that drops at once, and a paler one that drains after it to show what each hit took.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Velmora {

class CanvasGroup;
class Image;

class HealthBar final : public Component {
public:
    static constexpr Color HEALTH_COLOR_RED = Color::FromRgb(0xf30002);
    static constexpr Color HEALTH_COLOR_GREEN = Color::FromRgb(0x2ed819);

    static void Describe(TypeBuilder<HealthBar>& type);

    /// From 0 to 1.
    void UpdateHealth(float percent);
    void FadeIn(float duration);
    void FadeOut(float duration);
    void Shake(float duration);

    /// In whole bars a second.
    float VirtualHealthReduceSpeed = 0.15f;

private:
    void OnCreate() override;

    void UpdateBar(float percent);
    Routine UpdateVirtualHealth();

    Ref<Image> _healthImage;
    Ref<Image> _virtualHealthImage;
    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _drain;
    Vec2 _restPosition{0};
    float _targetPercent = 1;
    bool _isHealthRed = false;
};

}  // namespace Velmora
