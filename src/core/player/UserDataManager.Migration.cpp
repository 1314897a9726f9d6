// Brings what earlier versions stored up to the present layout.
#include "core/player/UserDataManager.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

namespace {

// One value to carry over: where it lay in the preferences, and where it belongs in the document.
// `Fallback` is what the document is read with when it has no value, and only the counts use it.
struct LegacyKey {
    std::string_view Preference;
    std::string_view Synchronized;
    int Fallback = 0;
};

// Coins fall back to the starting 50, so a player with no stored balance on either side is written
// 50 rather than 0.
constexpr std::array LegacyCounts{
    LegacyKey{"puzzleIdx", SyncUserDataKeys::LEVEL},
    LegacyKey{"completedClassicPuzzleCount", SyncUserDataKeys::COMPLETED_CLASSIC},
    LegacyKey{"completedBossPuzzleCount", SyncUserDataKeys::COMPLETED_BOSS},
    LegacyKey{"coins", SyncUserDataKeys::COINS, UserDataManager::StartingCoins},
};

constexpr std::array LegacyLists{
    LegacyKey{"unlockCarSkins", SyncUserDataKeys::CARS},
    LegacyKey{"unlockExhaustSkins", SyncUserDataKeys::EXHAUSTS},
    LegacyKey{"unlockThemeSkins", SyncUserDataKeys::THEMES},
};

constexpr std::array RetiredCarSkins{12, 13, 14};
constexpr std::array RetiredThemes{9, 10, 11};
constexpr int RetiredGuardSkin = 10;

// Which side wins when a count is stored in both places. Lists have no such choice, since they are
// united.
enum class OnConflict { KeepLarger, TakeLegacy };

/// Progress once lived in the preferences.
void MoveLegacyProgress(OnConflict rule)
{
    Platform::Preferences& preferences = Platform::Preferences::Get();
    SyncDataManager& document = Managers::SyncData();
    document.SetAutoSave(false);
    for (const LegacyKey& key : LegacyCounts) {
        // The document's value doubles as the fallback for the preference, so a missing preference
        // changes nothing under either rule. With 120 coins in the document and 80 in the
        // preferences, `KeepLarger` leaves 120 and `TakeLegacy` writes 80.
        const int present = document.GetInt(key.Synchronized, key.Fallback);
        const int legacy = preferences.GetInt(key.Preference, present);
        document.SetInt(key.Synchronized, rule == OnConflict::KeepLarger ? std::max(present, legacy) : legacy);
        preferences.Delete(key.Preference);
    }
    for (const LegacyKey& key : LegacyLists) {
        document.AddSetMembers(key.Synchronized, TextUtils::ParseInts(preferences.GetString(key.Preference), ";"));
        preferences.Delete(key.Preference);
    }
    document.SetAutoSave(true);
}

/// What is not a dotted version counts as recent.
bool IsBefore(std::string_view version, const std::vector<int>& other)
{
    // The comparison goes number by number, not by text: "1.10.0" is not before 1.1.9, because 10
    // is greater than 1. A shorter version that matches so far is the earlier one, so "1.1" is
    // before 1.1.1.
    const std::vector<int> numbers = TextUtils::ParseInts(version, ".");
    return numbers.size() >= 2 && numbers < other;
}

/// Skin 0 once stood for the default.
void RenumberDefaultSkins(UserDataManager& player)
{
    player.SetIsShowSkinNotify(true);
    // Only cars and themes need this, as the default exhaust and guard still have the number 0.
    if (player.CurrentCarSkinId() == 0) {
        player.SetCurrentCarSkinId(UserDataManager::DEFAULT_CAR_SKIN_ID);
    }
    if (player.CurrentThemeSkin() == 0) {
        player.SetCurrentThemeSkin(UserDataManager::DEFAULT_THEME_SKIN_ID);
    }
}

// Changes only what is worn: a player in car 13 is put back into car 3, and one with theme 10 gets
// theme 8. The sets of owned skins stay as they are.
void TakeOffRetiredSkins(UserDataManager& player)
{
    if (std::ranges::count(RetiredCarSkins, player.CurrentCarSkinId()) > 0) {
        player.SetCurrentCarSkinId(UserDataManager::DEFAULT_CAR_SKIN_ID);
    }
    if (std::ranges::count(RetiredThemes, player.CurrentThemeSkin()) > 0) {
        player.SetCurrentThemeSkin(UserDataManager::DEFAULT_THEME_SKIN_ID);
    }
    if (player.CurrentGuardSkin() == RetiredGuardSkin) {
        player.SetCurrentGuardSkin(UserDataManager::DEFAULT_GUARD_SKIN_ID);
    }
    player.SetCurrentFestivalId(0);
}

}  // namespace

void UserDataManager::Migrate()
{
    const int dataVersion = UserDataVersion();
    if (dataVersion >= CURRENT_DATA_VERSION) {
        return;
    }
    // An install without a recorded version is taken for the first one, so the version checks
    // below apply to it. From here on `InstallVersion` has a value to dereference.
    if (InstallVersion().value_or("").empty()) {
        SetInstallVersion(FirstVersion);
        MoveLegacyProgress(OnConflict::KeepLarger);
    }
    const std::string installVersion = *InstallVersion();

    if (dataVersion <= 1 && IsBefore(installVersion, {1, 1, 1})) {
        RenumberDefaultSkins(*this);
    }
    // This may follow the move above in the same run. The preferences are deleted by then, so the
    // second pass reads the document's own values and writes them back.
    if (dataVersion == 1 || dataVersion == 2) {
        MoveLegacyProgress(OnConflict::TakeLegacy);
    }
    if (dataVersion < 4) {
        TakeOffRetiredSkins(*this);
    }
    if (IsBefore(installVersion, {1, 1, 9})) {
        // The shop's one red dot became a dot on each tab.
        DeleteKeys({UserDataKeys::IsShowSkinNotify});
        SetIsShowCarNotify(true);
        SetIsShowThemeNotify(true);
    }
    // Comes last, so that a run that stops earlier keeps the old number and goes through the steps
    // again.
    SetUserDataVersion(CURRENT_DATA_VERSION);
}

}  // namespace Velmora
