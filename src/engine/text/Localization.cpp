/*
 * Looks texts up by key, first in the selected locale and then in English, and fills in their
 * arguments. A table loads at the first lookup in its locale and stays in `_tables`, where one
 * given to `SetTable` takes the same place. A change of locale is stored before `Changed` is
 * emitted, so listeners already read the new language.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/text/StringTable.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"

#include <algorithm>
#include <charconv>

namespace Velmora {
namespace {

constexpr std::string_view SelectedLocaleKey = "selected-locale";

bool IsOffered(std::string_view locale)
{
    const auto& locales = Localization::Locales;
    return std::find(locales.begin(), locales.end(), locale) != locales.end();
}

std::string StartingLocale()
{
    // The stored choice goes before the device's language, and either counts only when it is on
    // offer.
    for (const std::string& locale :
         {Platform::Preferences::Get().GetString(SelectedLocaleKey), Platform::Device::Language()}) {
        if (IsOffered(locale)) {
            return locale;
        }
    }
    return std::string(Localization::DefaultLocale);
}

}  // namespace

Localization::Localization() : _locale(StartingLocale()) {}

std::string Localization::Format(std::string_view pattern, std::span<const std::string> arguments)
{
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* next = pattern.data(); next != end; ++next) {
        std::size_t index = 0;
        if (*next == '{') {
            const auto [close, error] = std::from_chars(next + 1, end, index);
            // With two arguments "{1}" becomes the second, while "{2}", "{x}" and an unclosed "{1"
            // fail here and are copied as they stand. What an argument brings in is not scanned
            // again.
            if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
                text += arguments[index];
                // Stops on the closing brace, which the loop's own step then passes.
                next = close;
                continue;
            }
        }
        text += *next;
    }
    return text;
}

void Localization::SetLocale(std::string_view locale)
{
    if (locale != _locale) {
        _locale = locale;
        Platform::Preferences::Get().SetString(SelectedLocaleKey, _locale);
        Changed.Emit();
    }
}

std::string Localization::Text(std::string_view key, const std::vector<std::string>& arguments)
{
    return TextIn(_locale, key, arguments);
}

std::string Localization::TextIn(std::string_view locale, std::string_view key,
                                 const std::vector<std::string>& arguments)
{
    for (const std::string_view candidate : {locale, DefaultLocale}) {
        if (const std::string* pattern = Find(candidate, key)) {
            return Format(*pattern, arguments);
        }
    }
    Log::Error("The string table has no entry \"{}\"", key);
    return std::string(key);
}

void Localization::SetTable(std::string_view locale, std::shared_ptr<const StringTable> table)
{
    _tables[std::string(locale)] = std::move(table);
}

const std::string* Localization::Find(std::string_view locale, std::string_view key)
{
    // The entry goes in before any loading, so a locale is loaded once at most. One that is not on
    // offer keeps an empty entry, and its texts fall through to English.
    const auto [entry, isNew] = _tables.try_emplace(std::string(locale));
    if (isNew && IsOffered(locale)) {
        entry->second = Assets::Load<StringTable>(fmt::format("Strings/{}.strings", locale));
    }
    return entry->second ? entry->second->Find(key) : nullptr;
}

}  // namespace Velmora
