/*
 * Checks that choosing a language is announced to listeners once per change, and that the choice
 * holds after another Localization is built.
 */
#include "core/localization/LocalizationManager.h"

#include "engine/text/Localization.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

using LocalizationManagerTest = GameTest;

TEST_F(LocalizationManagerTest, AnnouncesEachChoiceOnceAndKeepsIt)
{
    StartManagers();
    LocalizationManager& manager = Managers::Localization();
    // Set before the listener connects, so this change is not counted.
    manager.SetCurrentLanguage(SystemLanguage::Korean);
    int changes = 0;
    const Connection listener = manager.OnLanguageChanged.Connect([&] { ++changes; });

    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        manager.SetCurrentLanguage(language);
        // A repeat of the current language must stay silent, or the count below would exceed 12.
        manager.SetCurrentLanguage(language);
        EXPECT_EQ(manager.CurrentLanguage(), language);
    }
    EXPECT_EQ(changes, 12);

    const Localization nextStart;
    EXPECT_EQ(manager.CurrentLanguageCode(), "zh-Hant");
}

}  // namespace
}  // namespace Velmora
