#include "core/ui/controls/ButtonHelper.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "core/ui/controls/ButtonExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora {

VELMORA_COMPONENT(ButtonHelper);

void ButtonHelper::Describe(TypeBuilder<ButtonHelper>& type)
{
    type.Field("EnableClickFade", &ButtonHelper::_enableClickFade)
        .Field("EnableClickAudio", &ButtonHelper::EnableClickAudio)
        .Field("PreventQuickClickEnable", &ButtonHelper::PreventQuickClickEnable);
}

void ButtonHelper::OnCreate()
{
    _button = GetNode().Require<Button>();
    _button->Clicked.Connect(this, &ButtonHelper::PlayClickButtonSound);
    _button->Clicked.Connect(this, &ButtonHelper::DisableButtonQuickTouch);
}

void ButtonHelper::SetEnableClickFade(bool isEnabled)
{
    _enableClickFade = isEnabled;
    if (!isEnabled) {
        SetAlpha(1);
    }
}

void ButtonHelper::OnPointerDown(const PointerEvent&)
{
    _isFaded = _enableClickFade && _button->AcceptsInput();
    if (_isFaded) {
        SetAlpha(PressedAlpha);
    }
}

void ButtonHelper::OnPointerUp(const PointerEvent&)
{
    if (std::exchange(_isFaded, false)) {
        SetAlpha(1);
    }
}

void ButtonHelper::PlayClickButtonSound()
{
    if (EnableClickAudio) {
        Managers::Audio().PlayOneShot(AudioEffects::Click);
    }
}

void ButtonHelper::DisableButtonQuickTouch()
{
    if (PreventQuickClickEnable) {
        ButtonExtensions::DisableTouchForSeconds(*_button, QuickClickTime);
    }
}

void ButtonHelper::SetAlpha(float alpha)
{
    if (auto* group = GetNode().Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
}

}  // namespace Velmora
