/*
 * Shows taps, hits and the tap rate on labels under its own node. The setters change a count and
 * its label at once, while the frame update samples the click count about once a second, keeps the
 * last ten differences in a ring and averages them. A toggle shows or hides the pause button of
 * the current canvas.
 */
#include "minigame/hud/STC_DebugInfo.h"

#include "core/scenes/Utils.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <numeric>

namespace Velmora::STC {

VELMORA_COMPONENT(STC_DebugInfo);

void STC_DebugInfo::Describe(TypeBuilder<STC_DebugInfo>& type)
{
    type.Field("ClickCount", &STC_DebugInfo::_clickCount).Field("HitCount", &STC_DebugInfo::_hitCount);
}

void STC_DebugInfo::OnCreate()
{
    constexpr int OverEverything = 999;

    _canvas = Utils::GetCurrentUiCanvas();
    GetNode().Require<Toggle>("UIToggle").Changed.Connect(this, &STC_DebugInfo::OnUIToggleChanged);
    Canvas& own = GetNode().GetOrAdd<Canvas>();
    own.SetOverrideSorting(true);
    // The sorting order counts within a layer, so the overlay has to share the layer of the UI
    // canvas to be compared with it.
    own.SetSortingLayer(_canvas->Require<Canvas>().GetSortingLayer());
    own.SetSortingOrder(OverEverything);
}

void STC_DebugInfo::OnUpdate()
{
    if (Time::RealTime() - _lastUpdateTime <= 1) {
        return;
    }
    _lastUpdateTime = Time::RealTime();
    _cpsIndex = (_cpsIndex + 1) % Sampling;
    _cpsArr[_cpsIndex] = _clickCount - _lastClickCount;
    _lastClickCount = _clickCount;
    // Slots not yet filled count as zero: 30 taps in the first sample give a rate of 3, not 30.
    _cps = static_cast<float>(std::reduce(_cpsArr.begin(), _cpsArr.end())) / Sampling;
    _maxCps = std::max(_maxCps, _cps);
    UpdateCpsLabel();
    // The time counts samples, beginning with the first that finds a click, so the wait before it
    // is left out.
    if (_clickCount > 0) {
        ++_time;
        UpdateTimeLabel();
    }
}

void STC_DebugInfo::SetClickCount(int count)
{
    _clickCount = count;
    UpdateClickLabel();
}

void STC_DebugInfo::SetHitCount(int count)
{
    _hitCount = count;
    UpdateHitLabel();
}

void STC_DebugInfo::UpdateTimeLabel()
{
    Show("Time Text", fmt::format("Time:{}s", _time));
}

void STC_DebugInfo::UpdateClickLabel()
{
    Show("Click Text", fmt::format("Click:{}", _clickCount));
}

void STC_DebugInfo::UpdateHitLabel()
{
    Show("Hit Text", fmt::format("Hit:{}", _hitCount));
}

void STC_DebugInfo::UpdateCpsLabel()
{
    Show("CPS Text", fmt::format("CPS:{}\nMAX:{}", _cps, _maxCps));
}

void STC_DebugInfo::Show(std::string_view label, std::string text)
{
    GetNode().Require<Label>(label).SetText(std::move(text));
}

void STC_DebugInfo::OnUIToggleChanged(bool isOn)
{
    _canvas->Require("Hud/PauseButton").SetActive(isOn);
}

}  // namespace Velmora::STC
