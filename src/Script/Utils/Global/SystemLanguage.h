// The languages that the game speaks, with their names and locale codes.
#pragma once

#include "platform/base/EnumNames.h"

#include <string_view>

namespace Velmora {

/// The numbers are saved in the preferences.
enum class SystemLanguage {
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};
VELMORA_ENUM(SystemLanguage, Dutch, English, French, German, Italian, Japanese, Korean, Portuguese, Russian, Spanish,
             ChineseSimplified, ChineseTraditional);

/// Any language or code that the game does not know counts as English.
namespace SystemLanguageExtension {

/// The language's name in that language, in capitals.
std::string_view GetName(SystemLanguage language);
std::string_view ToLocaleCode(SystemLanguage language);
/// Only exact codes count: "pt" is Portuguese, "pt-BR" is not.
SystemLanguage ToSystemLanguage(std::string_view localeCode);

}  // namespace SystemLanguageExtension
}  // namespace Velmora
