/*
 * Loads one skin record per type and puts it on the open level. A choice goes through
 * `ChangeSkin`, which has `PreLoadNextSkinRes` swap the loaded record and then `ApplySkinChange`
 * dress the scene: a theme through `_themeChanger` and the walls, another type through the level's
 * own `ChangeSkin`. `_curSkinLoadedResAry` holds the loaded records without owning them, while
 * `SkinLedger` holds the stored ids, and the two can differ when a default stands in.
 */
#include "skins/SkinManager.h"

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "core/assets/AssetBundleHelper.h"
#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Sound.h"
#include "engine/input/Lifecycle.h"
#include "platform/base/Log.h"
#include "skins/catalogue/GuardSkinData.h"
#include "skins/catalogue/SkinLedger.h"
#include "skins/catalogue/ThemeSkinData.h"

#include <stdexcept>
#include <utility>

namespace Velmora {

namespace {

/// Holds a theme's weather, which goes on falling from one level into the next.
constexpr std::string_view WeatherCanvasPath = "Skin/Prefab/IndestructibleCanvas.prefab";

// True for `Theme`, false for `End`, and a throw for every other type.
bool HasChanger(SkinType type)
{
    if (type != SkinType::Theme && type != SkinType::End) {
        throw std::out_of_range("type");
    }
    return type == SkinType::Theme;
}

}  // namespace

void SkinManager::Startup()
{
    SetStatus(ManagerStatus::Started);
    Lifecycle::Get().Quitting.Connect(this, [this] { ResetResettable(true); });
    Toolkit::ExtentionHelper::SetRootIndestructible(Assets::Instantiate(WeatherCanvasPath));

    // Expired and unknown ids are replaced by defaults before the preload, which would otherwise
    // start from a skin that is no longer to be worn.
    CheckFestivalSkin();
    for (const SkinType type : AllSkinTypes) {
        ForgetUnknownSkin(type);
        PreLoadUserDataSkinRes(type);
    }
}

void SkinManager::ResetResettable(bool isHard)
{
    _themeChanger.ResetSkinChanger(false);
    // The records stay in their slots after a hard reset, which is why `PreLoadNextSkinRes` also
    // asks whether a record is loaded.
    for (SkinRes* record : _curSkinLoadedResAry.Values) {
        if (record) {
            record->ResetResettable(isHard);
        }
    }
}

void SkinManager::ChangeSkin(SkinType skinType, int skinId)
{
    if (!GetSkinInfoById(skinType, skinId)) {
        Log::Error("there is no {} skin {}", NameOf(skinType), skinId);
        return;
    }
    // Loading comes first, as the second step takes its pieces from the loaded record.
    PreLoadNextSkinRes(skinType, skinId, true);
    ApplySkinChange(skinType);
}

void SkinManager::ApplySkinChange(SkinType skinType)
{
    if (!IsRealSkinType(skinType)) {
        throw std::out_of_range("skinType");
    }
    if (skinType == SkinType::Theme) {
        ApplyThemeSkinChange();
    } else if (ISkinnedLevel* level = Level()) {
        level->ChangeSkin(skinType);
    }
}

void SkinManager::ApplyThemeSkinChange()
{
    const auto* theme = GetCurSpLoadedSkinRes<ThemeSkinData>(SkinType::Theme);
    // Without a level the theme just stays loaded, and this can be called again once one is open.
    if (!theme || !Level()) {
        return;
    }
    // Gathered from the open level's node before the change, so that the theme goes on this
    // level's pieces.
    GatherSkins(SkinType::Theme);
    _themeChanger.ChangeSkin(*theme);
    Level()->RefreshWalls(theme->GetLoadedRes<Template>(ThemeSkinData::EThemeComp::Wall));
}

void SkinManager::GatherSkins(SkinType type)
{
    // The type is tested first, so a wrong one throws even when no level is open.
    if (HasChanger(type) && _level) {
        _themeChanger.GatherSkins(&_level->GetNode());
    }
}

Signal<>* SkinManager::GetEventOnSkinChanged(SkinType type)
{
    return HasChanger(type) ? &OnThemeSkinChanged() : nullptr;
}

int SkinManager::GetCurSkinId(SkinType skinType) const
{
    return SkinLedger::Of(skinType).CurrentId();
}

void SkinManager::SetCurSkinId(SkinType skinType, int skinId)
{
    SkinLedger::Of(skinType).ChangeCurrentId(skinId);
}

SkinRes& SkinManager::PreLoadUserDataSkinRes(SkinType skinType)
{
    return PreLoadNextSkinRes(skinType, GetCurSkinId(skinType), false);
}

SkinRes& SkinManager::PreLoadNextSkinRes(SkinType skinType, int skinId, bool isSetUserData)
{
    // Only a load can show that a bundle is missing, and then a second round brings the default.
    const auto isSettled = [&] {
        const SkinRes* loaded = GetCurLoadedSkinRes(skinType);
        return loaded == &WearableRecord(skinType, skinId) && loaded->IsLoaded();
    };
    // Say skin 7 is chosen and its bundle is missing. The first round loads 7, which shows the
    // lack; `WearableRecord` then gives the default, the loaded record no longer matches, and the
    // second round replaces it. The loop ends only on a loaded record, so the default's bundle has
    // to be present.
    while (!isSettled()) {
        ImmediatelyUnloadLastSkinResBeforeNext(skinType);
        LoadSkinRes(WearableRecord(skinType, skinId));
    }
    // Stores the id that was asked for, even when the default is standing in for it.
    if (isSetUserData && GetSkinInfoById(skinType, skinId)) {
        SetCurSkinId(skinType, skinId);
    }
    return *GetCurLoadedSkinRes(skinType);
}

SkinRes& SkinManager::WearableRecord(SkinType type, int id) const
{
    auto* record = GetSpSkinDataById<SkinRes>(type, id);
    // The default is dereferenced unchecked, so the catalogue must hold a record for each type's
    // `DefaultId`.
    return record && record->CheckValidation() ? *record
                                               : *GetSpSkinDataById<SkinRes>(type, SkinLedger::Of(type).DefaultId);
}

/// A newer version of the game may have stored it.
void SkinManager::ForgetUnknownSkin(SkinType type)
{
    const SkinLedger& ledger = SkinLedger::Of(type);
    if (!GetSkinInfoById(type, ledger.CurrentId())) {
        Log::Warning("the stored {} skin {} is unknown; using the default", NameOf(type), ledger.CurrentId());
        ledger.SetCurrentId(ledger.DefaultId);
    }
}

// The order matters: the theme changer and the level are told while the old assets are still
// loaded, and only then is the record reset hard. The slot is emptied in the same step, so it does
// not point to an unloaded skin.
void SkinManager::ImmediatelyUnloadLastSkinResBeforeNext(SkinType type)
{
    if (type == SkinType::Theme) {
        _themeChanger.ResetSkinChanger(false);
    }
    if (ISkinnedLevel* level = Level()) {
        level->BeforeSkinChange(type);
    }
    if (SkinRes* last = std::exchange(_curSkinLoadedResAry[type], nullptr)) {
        last->ResetResettable(true);
    }
}

void SkinManager::LoadSkinRes(SkinRes& next)
{
    next.LoadAb();
    // Recorded whether or not the load succeeded, because the loop in `PreLoadNextSkinRes` judges
    // the outcome from this slot.
    SetCurLoadedSkinRes(next.Type, &next);
    if (const auto* exhaust = dynamic_cast<const ExhaustSkinData*>(&next)) {
        _exhaustAudio.Swap(exhaust->Audio);
    } else if (const auto* guard = dynamic_cast<const GuardSkinData*>(&next)) {
        _guardAudio.Swap(guard->Audio);
    }
}

void SkinManager::CachedAudio::Swap(const SkinSound& sound)
{
    if (_abAudioName == sound.AbAudioName) {
        return;
    }
    // The new name is stored as the old bundle is let go. If the new bundle cannot be loaded, the
    // clip becomes null and does not keep the former skin's sound.
    AssetBundleHelper::Unload(std::exchange(_abAudioName, sound.AbAudioName));
    const auto bundle = AssetBundleHelper::Load(_abAudioName);
    _clip = bundle ? bundle->LoadAsset<Sound>(sound.ClipName) : nullptr;
}

void SkinManager::CachedAudio::Play() const
{
    Managers::Audio().PlayAudio(_clip, false);
}

}  // namespace Velmora
