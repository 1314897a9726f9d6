// A developer's overlay for tuning the fight: taps, hits, and taps a second. The scene holds it switched off.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Velmora::STC {

class STC_DebugInfo final : public Component {
public:
    static void Describe(TypeBuilder<STC_DebugInfo>& type);

    int ClickCount() const { return _clickCount; }
    void SetClickCount(int count);
    int HitCount() const { return _hitCount; }
    void SetHitCount(int count);

private:
    /// The seconds over which the rate is averaged.
    static constexpr int Sampling = 10;

    void OnCreate() override;
    void OnUpdate() override;

    void UpdateTimeLabel();
    void UpdateClickLabel();
    void UpdateHitLabel();
    void UpdateCpsLabel();
    void Show(std::string_view label, std::string text);
    void OnUIToggleChanged(bool isOn);

    Ref<Node> _canvas;
    int _clickCount = 0;
    int _hitCount = 0;
    int _time = 0;
    float _cps = 0;
    float _maxCps = 0;
    std::array<int, Sampling> _cpsArr{};
    int _cpsIndex = 0;
    int _lastClickCount = 0;
    float _lastUpdateTime = 0;
};

}  // namespace Velmora::STC
