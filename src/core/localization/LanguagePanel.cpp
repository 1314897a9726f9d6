/*
 * Fills the dialog's scroll list with one row for each supported language as soon as the dialog is
 * created. Rows load asynchronously, so a row's place comes from its index and not from the order
 * in which loads finish.
 */
#include "core/localization/LanguagePanel.h"

#include "core/assets/AddressableUtils.h"
#include "core/localization/LanguageItem.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/controls/RectTransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

VELMORA_COMPONENT(LanguagePanel);

void LanguagePanel::OnCreate()
{
    OnClick("SafeArea/Bg/CloseBtn", &Dialog::Close);
    Node& content = Part<ScrollView>("SafeArea/Bg/LanguageList").Content();
    for (int index = 0; const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        InstantiateLangItem(content, index++, language);
    }
}

void LanguagePanel::InstantiateLangItem(Node& parent, int index, SystemLanguage language)
{
    const auto place = [index, language](const InstanceHandle& load) {
        // A failed load leaves a gap; the other rows keep their places.
        if (const Ref<Node> row = load.Result()) {
            row->Require<LanguageItem>().SetLanguage(language);
            RectTransform& rect = row->GetRect();
            // With a prefab at y -10 and a height of 100, index 2 lands at -210.
            RectTransformExtensions::SetAnchoredY(rect, rect.AnchoredPosition().y - rect.Size().y * float(index));
        }
    };
    AddressableUtils::AsyncLoadAsSceneObject(LanguageItem::PATH, &parent).OnCompleted(this, place);
}

}  // namespace Velmora
