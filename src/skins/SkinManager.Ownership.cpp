// What the player has, and what is new to them.
#include "skins/SkinManager.h"
#include "core/player/UserDataManager.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "skins/catalogue/SkinLedger.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora {

SkinInfo* SkinManager::GetSkinInfoById(SkinType skinType, int id) const
{
    // The pointer is borrowed: the catalogue keeps the record, and callers must not delete it.
    return AllData.GetArrangedData(skinType).GetDataById(id).get();
}

SkinInfo* SkinManager::GetSkinInfoByIndex(SkinType skinType, int index) const
{
    return AllData.GetArrangedData(skinType).GetDataByIndex(index).get();
}

bool SkinManager::IsDataShown(const SkinInfo& record)
{
    // Skins of the other kinds stay out of the list until the player owns them.
    return record.SkinKinds == SkinKinds::Normal || CheckUnlockSkinById(record.Type, record.Id);
}

int SkinManager::GetSkinCount(SkinType type, bool isGetAllCount) const
{
    const auto counts = [isGetAllCount](const auto& entry) { return isGetAllCount || IsDataShown(*entry.second); };
    return static_cast<int>(std::ranges::count_if(AllData.GetArrangedData(type).ODic(), counts));
}

// Adds to what is owned and logs it. The skin is not put on, and no red dot is set.
void SkinManager::UnlockSkin(SkinType type, int id)
{
    const SkinLedger& ledger = SkinLedger::Of(type);
    ledger.AddOwned(id);
    Managers::Analytics().LogEvent(fmt::format("Skin_get_{}", ledger.EventWord), {{"id", id}});
}

bool SkinManager::CheckUnlockSkinById(SkinType type, int id)
{
    // The type is checked first because `SkinLedger::Of` throws for one that is not real.
    return IsRealSkinType(type) && SkinLedger::Of(type).IsOwned(id);
}

bool SkinManager::UnlockSkinByLevel(const SkinInfo& skinData)
{
    // Equal, not at least: with a condition of 20, the 20th completed puzzle returns true and the
    // 21st returns false, so the skin does not replace the player's later choice after every win.
    if (Managers::UserData().CompletedClassicPuzzleCount() != skinData.UnlockCondition) {
        return false;
    }
    SkinLedger::Of(skinData.Type).SetCurrentId(skinData.Id);
    return true;
}

void SkinManager::SetNotify(SkinType skinType, bool isNotify)
{
    if (IsRealSkinType(skinType)) {
        SkinLedger::Of(skinType).SetNotify(isNotify);
    }
    // Emitted even when nothing was stored, so listeners can use any call as a cue to look again.
    OnNotifyChanged.Emit();
}

bool SkinManager::IsNotifyOf(SkinType skinType) const
{
    return SkinLedger::Of(skinType).IsNotify();
}

bool SkinManager::IsNotify() const
{
    return std::ranges::any_of(AllSkinTypes, [this](SkinType type) { return IsNotifyOf(type); });
}

}  // namespace Velmora
