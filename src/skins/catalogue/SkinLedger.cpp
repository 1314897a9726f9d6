/*
 * Maps each skin type to the user data's accessors for it, so that callers can read and change the
 * current, owned and notify state without a switch on the type. The ledgers are constants that
 * hold only member pointers; each call applies them to the object that Managers::UserData()
 * returns at that moment.
 */
#include "skins/catalogue/SkinLedger.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"

#include <stdexcept>

namespace Velmora {

namespace {

using Data = UserDataManager;

// Rows follow SkinType and values follow the field order of SkinLedger. Several pointers have the
// same signature, so the compiler would not notice if two of those were swapped.
constexpr PerSkinType<SkinLedger> Ledgers{{{
    {"car", Data::DEFAULT_CAR_SKIN_ID, &Data::CurrentCarSkinId, &Data::SetCurrentCarSkinId, &Data::SetPreviousCarSkin,
     &Data::IsCarSkinUnlocked, &Data::UnlockCarSkin, &Data::IsShowCarNotify, &Data::SetIsShowCarNotify},
    {"exhaust", Data::DEFAULT_EXHAUST_ID, &Data::CurrentExhaustSkin, &Data::SetCurrentExhaustSkin, nullptr,
     &Data::IsExhaustUnlocked, &Data::UnlockExhaust, &Data::IsShowExhaustNotify, &Data::SetIsShowExhaustNotify},
    {"theme", Data::DEFAULT_THEME_SKIN_ID, &Data::CurrentThemeSkin, &Data::SetCurrentThemeSkin,
     &Data::SetPreviousThemeSkin, &Data::IsThemeUnlocked, &Data::UnlockTheme, &Data::IsShowThemeNotify,
     &Data::SetIsShowThemeNotify},
    {"guard", Data::DEFAULT_GUARD_SKIN_ID, &Data::CurrentGuardSkin, &Data::SetCurrentGuardSkin,
     &Data::SetPreviousGuardSkin, &Data::IsGuardUnlocked, &Data::UnlockGuard, &Data::IsShowGuardNotify,
     &Data::SetIsShowGuardNotify},
}}};

}  // namespace

const SkinLedger& SkinLedger::Of(SkinType skinType)
{
    if (!IsRealSkinType(skinType)) {
        throw std::out_of_range("skinType");
    }
    return Ledgers[skinType];
}

int SkinLedger::CurrentId() const
{
    return (Managers::UserData().*ReadCurrent)();
}

void SkinLedger::SetCurrentId(int id) const
{
    (Managers::UserData().*WriteCurrent)(id);
}

void SkinLedger::ChangeCurrentId(int id) const
{
    // The previous id has to be written before the current one is overwritten. Going from 3 to 5
    // stores 3 as previous; choosing 5 again leaves that 3 alone.
    if (WritePrevious && id != CurrentId()) {
        (Managers::UserData().*WritePrevious)(CurrentId());
    }
    SetCurrentId(id);
}

bool SkinLedger::IsOwned(int id) const
{
    return (Managers::UserData().*ReadOwned)(id);
}

void SkinLedger::AddOwned(int id) const
{
    (Managers::UserData().*WriteOwned)(id);
}

bool SkinLedger::IsNotify() const
{
    return (Managers::UserData().*ReadNotify)();
}

void SkinLedger::SetNotify(bool isNotify) const
{
    (Managers::UserData().*WriteNotify)(isNotify);
}

}  // namespace Velmora
