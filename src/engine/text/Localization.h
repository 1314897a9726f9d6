// The game's texts in the selected language.
#pragma once

#include "engine/base/Signal.h"
#include "platform/base/Service.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class StringTable;

/// It starts in the locale that the player chose last, else in the system's if it has that one.
class Localization final : public Service<Localization> {
public:
    static constexpr std::string_view DefaultLocale = "en";
    static constexpr std::array<std::string_view, 12> Locales = {"en", "fr", "de", "ja", "pt",      "ru",
                                                                 "es", "nl", "it", "ko", "zh-Hans", "zh-Hant"};

    Localization();

    /// Puts the arguments into "{0}", "{1}" and so on. Other braces stay as they are.
    static std::string Format(std::string_view pattern, std::span<const std::string> arguments);

    const std::string& Locale() const { return _locale; }
    /// Selects a locale and remembers it for the next start.
    void SetLocale(std::string_view locale);

    /// An entry that the locale lacks comes from English. One that English lacks too is an error, and reads as its key.
    std::string Text(std::string_view key, const std::vector<std::string>& arguments = {});
    std::string TextIn(std::string_view locale, std::string_view key, const std::vector<std::string>& arguments = {});

    /// Uses a table in place of the content's.
    void SetTable(std::string_view locale, std::shared_ptr<const StringTable> table);

    Signal<> Changed;

private:
    const std::string* Find(std::string_view locale, std::string_view key);

    std::string _locale;
    std::map<std::string, std::shared_ptr<const StringTable>, std::less<>> _tables;
};

}  // namespace Velmora
