/*
 * Ties one toggle row to one language. A switched-on row logs the choice, hands its language to
 * the localization manager and then reloads the scene, while the manager's change signal leads
 * each row to compare itself with the current language again.
 */
#include "core/localization/LanguageItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace Velmora {

VELMORA_COMPONENT(LanguageItem);

void LanguageItem::OnCreate()
{
    _toggle = GetNode().Require<Toggle>();
    _toggle->Changed.Connect(this, &LanguageItem::OnToggleChanged);
}

void LanguageItem::OnStart()
{
    _subscription = Managers::Localization().OnLanguageChanged.Connect([this] { OnLanguageChanged(); });
    // The signal tells only of later changes, so the starting state is read here.
    OnLanguageChanged();
}

void LanguageItem::SetLanguage(SystemLanguage language)
{
    _lang = language;
    GetNode().Require<Label>("Label").SetText(std::string(SystemLanguageExtension::GetName(language)));
}

bool LanguageItem::IsCurrent() const
{
    return _lang == Managers::Localization().CurrentLanguage();
}

void LanguageItem::OnToggleChanged(bool isOn)
{
    if (IsCurrent()) {
        // Tapping the current row would switch it off and leave no language chosen, so it goes
        // back on.
        _toggle->SetOnSilently(true);
    } else if (isOn) {
        Managers::Analytics().LogEvent("Setting_change_lang", {{"lang", std::string(NameOf(_lang))}});
        Managers::Localization().SetCurrentLanguage(_lang);
        // Not on the row: were the panel closed meanwhile, the screen would stay covered.
        Managers::Instance().StartRoutine(Utils::ReloadScene());
    }
}

}  // namespace Velmora
