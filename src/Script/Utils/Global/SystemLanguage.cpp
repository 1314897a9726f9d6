/*
 * Looks languages up in one constant table, by enum value or by locale code, and returns another
 * column of the row found. All three public functions share one linear search, which ends in the
 * English row when nothing matches.
 */
#include "Script/Utils/Global/SystemLanguage.h"

namespace Velmora::SystemLanguageExtension {

namespace {

struct Entry {
    SystemLanguage Language;
    std::string_view Code;
    std::string_view Name;
};

using enum SystemLanguage;
// English has no row in the table below: searching for it misses and lands here, just as an
// unknown code does.
constexpr Entry Fallback{English, "en", "ENGLISH"};
constexpr Entry Entries[] = {
    {Dutch, "nl", "NEDERLANDS"},
    {French, "fr", "FRANÇAIS"},
    {German, "de", "DEUTSCH"},
    {Italian, "it", "ITALIANO"},
    {Japanese, "ja", "日本語"},
    {Korean, "ko", "한국어"},
    {Portuguese, "pt", "PORTUGUÊS"},
    {Russian, "ru", "РУССКИЙ"},
    {Spanish, "es", "ESPAÑOL"},
    {ChineseSimplified, "zh-Hans", "简体中文"},
    {ChineseTraditional, "zh-Hant", "繁體中文"},
};

template <class Key>
const Entry& Find(Key Entry::*column, Key key)
{
    const auto found = std::ranges::find(Entries, key, column);
    return found != std::end(Entries) ? *found : Fallback;
}

}  // namespace

std::string_view GetName(SystemLanguage language)
{
    return Find(&Entry::Language, language).Name;
}

std::string_view ToLocaleCode(SystemLanguage language)
{
    return Find(&Entry::Language, language).Code;
}

SystemLanguage ToSystemLanguage(std::string_view localeCode)
{
    return Find(&Entry::Code, localeCode).Language;
}

}  // namespace Velmora::SystemLanguageExtension
