// Which festival to offer, and what happens when one is over.
#include "skins/SkinManager.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "skins/catalogue/SkinLedger.h"

#include <algorithm>

namespace Velmora {

namespace {

using Festival = SkinManager::Festival;

// The row is indexed by skin type; the empty entry is for the type that a festival never grants.
std::optional<int> GrantedSkin(const Festival& event, SkinType type)
{
    return PerSkinType<std::optional<int>>{{event.CarSkinId, std::nullopt, event.ThemeSkinId, event.GuardSkinId}}[type];
}

bool OwnsAnySkinOf(const Festival& event)
{
    return std::ranges::any_of(AllSkinTypes, [&event](SkinType type) {
        const std::optional<int> id = GrantedSkin(event, type);
        return id && SkinManager::CheckUnlockSkinById(type, *id);
    });
}

// The result points into the `Events` table itself. Where several events fit, the earliest in the
// table wins.
const Festival* FirstEvent(auto fits)
{
    const auto found = std::ranges::find_if(FestivalEventData::Events, fits);
    return found == FestivalEventData::Events.end() ? nullptr : &*found;
}

}  // namespace

const Festival* SkinManager::GetCurrentEvent() const
{
    const int id = Managers::UserData().CurrentFestivalId();
    // An id of 0 means that no festival is joined, so it must not match an entry.
    return FirstEvent([id](const Festival& event) { return id > 0 && event.Id == id; });
}

const Festival* SkinManager::GetFestivalEvent() const
{
    // Nothing is offered without an open level, or on the day of the player's first launch.
    if (!Level() || TimeUtils::IsToday(Managers::UserData().FirstLaunchTime())) {
        return nullptr;
    }
    return FirstEvent([level = Level()->LevelIndex()](const Festival& event) {
        // The offer stops at `DontShowDialogTime`, while the skins are worn until `EndTime`.
        // Owning one skin of the festival is enough to end its offer.
        return TimeUtils::IsCurrentTimeBetween(event.StartTime, event.DontShowDialogTime) &&
               level >= event.LevelIndex && !OwnsAnySkinOf(event);
    });
}

const Festival* SkinManager::GetFestivalEndEvent()
{
    // Looked up before the stored id is cleared, as the look-up goes by that id. A second call
    // then finds no current event and gives null.
    const Festival* event = _isShowFestivalEndPanel ? GetCurrentEvent() : nullptr;
    if (event) {
        Managers::UserData().SetCurrentFestivalId(0);
    }
    return event;
}

void SkinManager::CheckFestivalSkin()
{
    const Festival* event = GetCurrentEvent();
    if (!event || TimeUtils::IsCurrentTimeBetween(DateTime::min(), event->EndTime)) {
        return;
    }
    for (const SkinType type : AllSkinTypes) {
        // An empty grant equals no id, so that type is passed over. The end panel is asked for
        // only if a festival skin was still being worn.
        if (const SkinLedger& ledger = SkinLedger::Of(type); GrantedSkin(*event, type) == ledger.CurrentId()) {
            ledger.SetCurrentId(ledger.DefaultId);
            _isShowFestivalEndPanel = true;
        }
    }
}

}  // namespace Velmora
