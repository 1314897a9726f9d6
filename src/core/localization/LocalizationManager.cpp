/*
 * Converts between language values and the locale codes of the text engine, which holds the
 * current locale, so no second copy is kept here that could drift. Both setters end in
 * SetCurrentLocale.
 */
#include "core/localization/LocalizationManager.h"

#include "Script/Utils/Global/TextUtils.h"
#include "engine/text/Localization.h"

namespace Velmora {

SystemLanguage LocalizationManager::CurrentLanguage() const
{
    return SystemLanguageExtension::ToSystemLanguage(CurrentLanguageCode());
}

void LocalizationManager::SetCurrentLanguage(SystemLanguage language)
{
    SetCurrentLocale(SystemLanguageExtension::ToLocaleCode(language));
}

const std::string& LocalizationManager::CurrentLanguageCode() const
{
    return Localization::Get().Locale();
}

void LocalizationManager::SetCurrentLocale(std::string_view code)
{
    if (code != CurrentLanguageCode()) {
        Localization::Get().SetLocale(code);
        // Comes after the switch, so that listeners who ask for the current language get the new
        // one.
        OnLanguageChanged.Emit();
    }
}

std::string LocalizationManager::GetProductName() const
{
    return TextUtils::GetLocalizedString("Product-Name");
}

bool LocalizationManager::IsUsingFontBalooTamma() const
{
    return CurrentLanguage() != SystemLanguage::Japanese && CurrentLanguage() != SystemLanguage::Russian;
}

}  // namespace Velmora
