/*
 * Switches a target node on and off and keeps the captions in step with it. OnCreate gathers the
 * controls and connects both to OnClick_Switch; OnStart then restores the stored choice and brings
 * the toggle into line. After that each click changes the target, rewrites the captions and, if
 * asked to, stores the result under a key made from the shown name.
 */
#include "Script/Utils/Debug/SwitchTargetActive.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

#include <fmt/core.h>

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(SwitchTargetActive);

void SwitchTargetActive::Describe(TypeBuilder<SwitchTargetActive>& type)
{
    type.Field("Target", &SwitchTargetActive::_target)
        .Field("Button", &SwitchTargetActive::_button)
        .Field("ButtonText", &SwitchTargetActive::_buttonText)
        .Field("Toggle", &SwitchTargetActive::_toggle)
        .Field("SpecifyShowName", &SwitchTargetActive::_specifyShowName)
        .Field("IsSavePrefs", &SwitchTargetActive::_isSavePrefs);
}

void SwitchTargetActive::OnClick_Switch()
{
    if (!_target) {
        return;
    }
    // A toggle dictates the state, so the target takes on its value; without one, the target's
    // present state is flipped. If both controls exist, a button click applies the toggle's value
    // as it stands.
    const bool isShown = _toggle ? _toggle->IsOn() : !_target->IsActiveInScene();
    _target->SetActive(isShown);
    UpdateText();
    if (_isSavePrefs) {
        // The key comes from the shown name, for example "Debug_Switch_Panel". Two switches with
        // the same name share one stored choice, and a new name starts without one.
        ExtentionHelper::PrefsSetBool(PrefsKey(), isShown);
    }
}

void SwitchTargetActive::OnCreate()
{
    // Authored controls are kept; otherwise the toggle and button are looked for on this node, and
    // the text among its children.
    _toggle = _toggle ? _toggle : GetNode().Get<Toggle>();
    _button = _button ? _button : GetNode().Get<Button>();
    _buttonText = _buttonText ? _buttonText : GetNode().GetInChildren<Label>();
    if (_toggle) {
        _toggle->Changed.Connect(this, &SwitchTargetActive::OnClick_Switch);
    }
    if (_button) {
        _button->Clicked.Connect(this, &SwitchTargetActive::OnClick_Switch);
    }
    UpdateText();
}

void SwitchTargetActive::OnStart()
{
    if (!_target) {
        return;
    }
    if (_isSavePrefs) {
        // With nothing stored yet the target starts hidden, whatever its authored state.
        _target->SetActive(ExtentionHelper::PrefsGetBool(PrefsKey(), false));
    }
    if (_toggle) {
        // Here the toggle follows the target, the reverse of a click, so this must come after the
        // stored choice has been applied.
        _toggle->SetOnSilently(_target->IsActiveInScene());
    }
    UpdateText();
}

void SwitchTargetActive::UpdateText()
{
    if (!_target) {
        return;
    }
    const bool isShown = _target->IsActiveInScene();
    if (_buttonText) {
        // The button names what a click will do, so a visible target reads "Hide Panel".
        _buttonText->SetText(fmt::format("{} {}", isShown ? "Hide" : "Show", ShowName()));
    }
    if (Label* caption = _toggle ? _toggle->GetNode().Find<Label>("Label") : nullptr) {
        // The toggle's caption names the present state instead. It is written second, so it wins
        // if both references lead to the same label.
        caption->SetText(fmt::format("{} {} ", ShowName(), isShown ? "Shown" : "Hided"));
    }
}

}  // namespace Velmora::Script::Utils
