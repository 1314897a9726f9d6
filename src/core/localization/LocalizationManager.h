// The language that the game is shown in.
#pragma once

#include "Script/Utils/Global/SystemLanguage.h"
#include "core/startup/IGameManager.h"
#include "engine/base/Signal.h"

#include <array>
#include <string>

namespace Velmora {

/// The first start takes the system's language, and the player's choice is kept for the next.
class LocalizationManager final : public GameManager {
public:
    /// In the order in which they are offered.
    static constexpr std::array SupportedLanguages{SystemLanguage::English,
                                                   SystemLanguage::French,
                                                   SystemLanguage::German,
                                                   SystemLanguage::Japanese,
                                                   SystemLanguage::Portuguese,
                                                   SystemLanguage::Russian,
                                                   SystemLanguage::Spanish,
                                                   SystemLanguage::Dutch,
                                                   SystemLanguage::Italian,
                                                   SystemLanguage::Korean,
                                                   SystemLanguage::ChineseSimplified,
                                                   SystemLanguage::ChineseTraditional};

    Signal<> OnLanguageChanged;

    void Startup() override { SetStatus(ManagerStatus::Started); }

    SystemLanguage CurrentLanguage() const;
    void SetCurrentLanguage(SystemLanguage language);
    /// "en", "zh-Hans": a locale is named by its code.
    const std::string& CurrentLanguageCode() const;
    void SetCurrentLocale(std::string_view code);

    std::string GetProductName() const;
    /// Whether the language is set in the round display face.
    bool IsUsingFontBalooTamma() const;
};

}  // namespace Velmora
