// Progress, skins, and what the feedback form tells of them.
#include "core/player/UserDataManager.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "core/account/AccountManager.h"
#include "core/services/AnalyticsUserProperties.h"
#include "core/services/IAdRules.h"
#include "core/services/IAnalytics.h"
#include "core/services/ICityService.h"
#include "core/services/ILevelSequence.h"
#include "core/startup/Managers.h"
#include "core/sync/BuildingDataResolver.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncSchema.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

using namespace SyncUserDataKeys;

namespace {

/// The document may come from a damaged file or a confused server, and the game must be able to count on from it.
int SavedCount(std::string_view key)
{
    // A value out of range becomes 0 and is not clamped to the nearest limit: -4 reads as 0, and
    // so does one more than `LargestCount`.
    const int count = Managers::SyncData().GetInt(key, 0);
    return count >= 0 && count <= SyncSchema::LargestCount ? count : 0;
}

}  // namespace

// Hands over only the rules for merging. Reading and upgrading the stored data waits for
// `Startup`.
void UserDataManager::OnCreate()
{
    Managers::SyncData().RegisterConflictResolver(BUILDING, std::make_unique<BuildingDataResolver>());
    RegisterBalances();
}

void UserDataManager::Startup()
{
    // Has to run before the routines, because the migration may overwrite the coin balance with
    // the legacy one, and a reward paid earlier would be lost with it.
    Migrate();
    StartRoutine(FinishInterruptedClaims());
    // Not awaited: the routine itself waits for `Managers::IsReady`, so this manager reports that
    // it has started while prizes may still be unpaid.
    StartRoutine(PayPrizesLeftUnpaid());
    SetStatus(ManagerStatus::Started);
}

void UserDataManager::ResetAfterSignOut()
{
    BaseUserDataManager::ResetAfterSignOut();
    namespace Keys = UserDataKeys;
    // Once deleted, each of these reads as its getter's fallback again, such as car 3 and theme 8.
    // With `UserDataVersion` gone, the next `Migrate` starts from version 0. A new preference that
    // belongs to the account has to join this list.
    DeleteKeys(
        {Keys::CurrentCarSkinId,    Keys::CurrentExhaustSkin,  Keys::CurrentGuardSkin,    Keys::CurrentThemeSkin,
         Keys::PreviousCarSkin,     Keys::PreviousThemeSkin,   Keys::PreviousGuardSkin,   Keys::CountOfForceSkinChange,
         Keys::ShouldShowSkinToast, Keys::CurrentFestivalId,   Keys::CumulativeCoinsUsed, Keys::IsShowSkinNotify,
         Keys::IsShowBuildNotify,   Keys::UserDataVersion,     Keys::ShowNoticeSignCount, Keys::CumulativeGemsUsed,
         Keys::IsShowCarNotify,     Keys::IsShowExhaustNotify, Keys::IsShowThemeNotify,   Keys::IsShowGuardNotify});
    // Follows the deletions, so that they are part of what is written.
    Platform::Preferences::Get().Flush();
}

int UserDataManager::CurrentPuzzleIndex() const
{
    return SavedCount(LEVEL);
}

// The range is not checked here. An index that `SavedCount` does not accept is stored, yet reads
// back as 0, the first level.
void UserDataManager::SetCurrentPuzzleIndex(int index)
{
    Managers::SyncData().SetInt(LEVEL, index);
    Managers::Analytics().SetUserProperty(AnalyticsUserProperties::MAX_LEVEL, index);
}

int UserDataManager::CompletedClassicPuzzleCount() const
{
    return SavedCount(COMPLETED_CLASSIC);
}

void UserDataManager::SetCompletedClassicPuzzleCount(int count)
{
    Managers::SyncData().SetInt(COMPLETED_CLASSIC, count);
}

int UserDataManager::CompletedBossPuzzleCount() const
{
    return SavedCount(COMPLETED_BOSS);
}

void UserDataManager::SetCompletedBossPuzzleCount(int count)
{
    Managers::SyncData().SetInt(COMPLETED_BOSS, count);
}

// Without a level sequence the answer is 0, and `GetEnterClassicCount` then takes every level for
// a classic one.
int UserDataManager::GetEnterBossCount() const
{
    ILevelSequence* levels = Managers::Find<ILevelSequence>();
    return levels ? levels->CountBossLevelsUpTo(CurrentPuzzleIndex()) : 0;
}

int UserDataManager::GetEnterClassicCount() const
{
    // The index counts from 0, so 1 is added to include the present level: index 9 with 2 boss
    // levels gives 8.
    return CurrentPuzzleIndex() - GetEnterBossCount() + 1;
}

// The default skin is owned without being in the document, so it needs no unlocking, and a lost or
// empty set cannot take it away. The exhausts, themes and guards below follow the same rule.
bool UserDataManager::IsCarSkinUnlocked(int id) const
{
    return id == DEFAULT_CAR_SKIN_ID || Managers::SyncData().IsSetMember(CARS, id);
}

// Only adds to the owned set; wearing the skin is a separate call to `SetCurrentCarSkinId`. As it
// is a set, unlocking a skin twice leaves one entry.
void UserDataManager::UnlockCarSkin(int id)
{
    Managers::SyncData().AddSetMember(CARS, id);
}

bool UserDataManager::IsExhaustUnlocked(int id) const
{
    return id == DEFAULT_EXHAUST_ID || Managers::SyncData().IsSetMember(EXHAUSTS, id);
}

void UserDataManager::UnlockExhaust(int id)
{
    Managers::SyncData().AddSetMember(EXHAUSTS, id);
}

bool UserDataManager::IsThemeUnlocked(int id) const
{
    return id == DEFAULT_THEME_SKIN_ID || Managers::SyncData().IsSetMember(THEMES, id);
}

void UserDataManager::UnlockTheme(int id)
{
    Managers::SyncData().AddSetMember(THEMES, id);
}

// Guards are stored under `MEN`, and unlike the other three kinds they have no list in the
// migration.
bool UserDataManager::IsGuardUnlocked(int id) const
{
    return id == DEFAULT_GUARD_SKIN_ID || Managers::SyncData().IsSetMember(MEN, id);
}

void UserDataManager::UnlockGuard(int id)
{
    Managers::SyncData().AddSetMember(MEN, id);
}

// A player who has claimed nothing gets `FirstVersion`, so callers have a version to compare in
// that case too.
std::string UserDataManager::ClaimedAppUpdateRewardVersion() const
{
    return GetString(UserDataKeys::ClaimedAppUpdateRewardVersion, FirstVersion);
}

void UserDataManager::SetClaimedAppUpdateRewardVersion(std::string_view version)
{
    SetString(UserDataKeys::ClaimedAppUpdateRewardVersion, version);
}

// The level is shown counted from 1, so index 0 reads as "Level:1". An unknown install version
// leaves its field empty but keeps the label.
std::string UserDataManager::GetFeedbackExtraInfo() const
{
    return fmt::format("Level:{};Coins:{};AdLTV:{:.2f};LoginDays:{};MaxStreakLogin:{};InstallVersion:{};",
                       CurrentPuzzleIndex() + 1, Coins(), AdLTV(), LoginDays(), MaxStreakLoginDays(),
                       InstallVersion().value_or(""));
}

std::string UserDataManager::GetValueProperties() const
{
    return fmt::format("lt_ad_value:{:.2f};lt_ad_top30:{};", AdLTV(),
                       Managers::Ads().GetFrequencyOfEvent(CountedEvent::Top30));
}

// Without a city service the text says Area 1 and Building 0. The parentheses around the choice of
// city matter: without them the 1 would be added only to the fallback, and city 2 would read as 2
// and not 3.
std::string UserDataManager::GetStatusProperties() const
{
    const ICityService* city = Managers::Find<ICityService>();
    return fmt::format("userId:{};max_lv:{};bosslevel_enter:{};bosslevel_finish:{};lt_lv_count:{};coins_count:{};"
                       "lt_coins_use:{};Area:{};Building:{};",
                       Managers::Account().GetUserId(), CurrentPuzzleIndex() + 1, GetEnterBossCount(),
                       CompletedBossPuzzleCount(), GetEnterClassicCount(), Coins(), CumulativeCoinsUsed(),
                       (city ? city->CurrentCityId() : 0) + 1, city ? city->GetAllUpgradeCount() : 0);
}

// Ends without the semicolon that closes the other three texts, so anything appended after it has
// to bring its own.
std::string UserDataManager::GetTimeProperties() const
{
    return fmt::format("last_open_time:{};continuous_login_days:{};max_continuous_login_days:{};lt_login_days:{}",
                       TimeUtils::FormatUnixTime(LastLaunchTime()), StreakLoginDays(), MaxStreakLoginDays(),
                       LoginDays());
}

}  // namespace Velmora
