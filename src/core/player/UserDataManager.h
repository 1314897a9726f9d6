// The one way to the player's state: progress, money, skins and reminders.
#pragma once

#include "core/player/BaseUserDataManager.h"
#include "core/player/MoneyWays.h"
#include "engine/base/Signal.h"

#include <functional>
#include <map>
#include <variant>

namespace Velmora {

/// Progress, money and owned skins live in the synchronised document, and the rest in the preferences.
class UserDataManager final : public BaseUserDataManager {
public:
    static constexpr int CURRENT_DATA_VERSION = 5;
    static constexpr int SHOW_BUILD_ENTRY_LEVEL_INDEX = 4;

    // The skins that everyone owns.
    static constexpr int DEFAULT_CAR_SKIN_ID = 3;
    static constexpr int DEFAULT_EXHAUST_ID = 0;
    static constexpr int DEFAULT_THEME_SKIN_ID = 8;
    static constexpr int DEFAULT_GUARD_SKIN_ID = 0;

    static constexpr int StartingCoins = 50;

    /// These carry the signed change. A merge with the server raises `SyncDataManager::OnDataUpdated` instead.
    Signal<int> OnCoinChanged;
    Signal<int> OnGemChanged;

    void Startup() override;
    void ResetAfterSignOut() override;

    // Progress.

    /// The level to play next, counted from 0.
    int CurrentPuzzleIndex() const;
    void SetCurrentPuzzleIndex(int index);
    int CompletedClassicPuzzleCount() const;
    void SetCompletedClassicPuzzleCount(int count);
    int CompletedBossPuzzleCount() const;
    void SetCompletedBossPuzzleCount(int count);
    int GetEnterBossCount() const;
    int GetEnterClassicCount() const;
    int GetBuildEntryLevelIndex() const { return SHOW_BUILD_ENTRY_LEVEL_INDEX; }

    // Money. A balance never falls below 0, and stops at the largest `int`.

    int Coins() const;
    int Gems() const;
    void RewardCoins(int amount, CoinEarnWay way);
    void RewardGems(int amount, GemEarnWay way);
    /// False when nothing was spent.
    bool UseCoins(int amount, CoinUseWay way);
    bool UseGems(int amount, GemUseWay way);
    /// These two tell no listener.
    void SetCoins(int coins);
    void SetGems(int gems);
    /// Cheats are off in this game.
    bool CheatSetCoins(int /*amount*/) { return false; }
    int CumulativeCoinsUsed() const { return GetInt(UserDataKeys::CumulativeCoinsUsed, 0); }
    void SetCumulativeCoinsUsed(int coins) { SetInt(UserDataKeys::CumulativeCoinsUsed, coins); }
    int CumulativeGemsUsed() const { return GetInt(UserDataKeys::CumulativeGemsUsed, 0); }
    void SetCumulativeGemsUsed(int gems) { SetInt(UserDataKeys::CumulativeGemsUsed, gems); }

    // The win panel's bars, from 0 to 1. They are asked once the win has been counted, and read 0 again when full.

    /// The latest classic win has filled the coin box.
    bool IsBoxFull() const { return GetCurrentRewardProgressValue() <= 0; }
    /// The classic wins at which the present stage of the coin box began.
    int GetLastStageCount() const;
    /// The classic wins that fill one box in the present stage.
    int GetUpgradeLevelCount() const;
    int GetCurrentBoxReward() const;
    float GetRewardProgress(int completedCount) const;
    float GetBeforeRewardProgressValue() const { return GetRewardProgress(CompletedClassicPuzzleCount() - 1); }
    float GetCurrentRewardProgressValue() const { return GetRewardProgress(CompletedClassicPuzzleCount()); }

    /// The way from one level-reward skin to the next. A `SkinInfo` is whatever has an `UnlockCondition`.
    template <class SkinInfo>
    static float GetSkinRewardProgress(const SkinInfo* before, const SkinInfo* current, int completedCount)
    {
        return before && current ? ProgressInCycle(completedCount, before->UnlockCondition,
                                                   current->UnlockCondition - before->UnlockCondition)
                                 : 0;
    }

    template <class SkinInfo>
    float GetBeforeSkinRewardProgressValue(const SkinInfo* before, const SkinInfo* current) const
    {
        return GetSkinRewardProgress(before, current, CompletedClassicPuzzleCount() - 1);
    }

    template <class SkinInfo>
    float GetCurSkinRewardProgressValue(const SkinInfo* before, const SkinInfo* current) const
    {
        return GetSkinRewardProgress(before, current, CompletedClassicPuzzleCount());
    }

    // Skins.

    bool IsCarSkinUnlocked(int id) const;
    bool IsExhaustUnlocked(int id) const;
    bool IsThemeUnlocked(int id) const;
    bool IsGuardUnlocked(int id) const;
    void UnlockCarSkin(int id);
    void UnlockExhaust(int id);
    void UnlockTheme(int id);
    void UnlockGuard(int id);

    int CurrentCarSkinId() const { return GetInt(UserDataKeys::CurrentCarSkinId, DEFAULT_CAR_SKIN_ID); }
    void SetCurrentCarSkinId(int id) { SetInt(UserDataKeys::CurrentCarSkinId, id); }
    int CurrentExhaustSkin() const { return GetInt(UserDataKeys::CurrentExhaustSkin, DEFAULT_EXHAUST_ID); }
    void SetCurrentExhaustSkin(int id) { SetInt(UserDataKeys::CurrentExhaustSkin, id); }
    int CurrentThemeSkin() const { return GetInt(UserDataKeys::CurrentThemeSkin, DEFAULT_THEME_SKIN_ID); }
    void SetCurrentThemeSkin(int id) { SetInt(UserDataKeys::CurrentThemeSkin, id); }
    int CurrentGuardSkin() const { return GetInt(UserDataKeys::CurrentGuardSkin, DEFAULT_GUARD_SKIN_ID); }
    void SetCurrentGuardSkin(int id) { SetInt(UserDataKeys::CurrentGuardSkin, id); }

    int PreviousCarSkin() const { return GetInt(UserDataKeys::PreviousCarSkin, DEFAULT_CAR_SKIN_ID); }
    void SetPreviousCarSkin(int id) { SetInt(UserDataKeys::PreviousCarSkin, id); }
    int PreviousThemeSkin() const { return GetInt(UserDataKeys::PreviousThemeSkin, DEFAULT_THEME_SKIN_ID); }
    void SetPreviousThemeSkin(int id) { SetInt(UserDataKeys::PreviousThemeSkin, id); }
    int PreviousGuardSkin() const { return GetInt(UserDataKeys::PreviousGuardSkin, DEFAULT_GUARD_SKIN_ID); }
    void SetPreviousGuardSkin(int id) { SetInt(UserDataKeys::PreviousGuardSkin, id); }

    int CurrentFestivalId() const { return GetInt(UserDataKeys::CurrentFestivalId, 0); }
    void SetCurrentFestivalId(int id) { SetInt(UserDataKeys::CurrentFestivalId, id); }
    /// How many level-reward skins the win panel has given.
    int CountOfForceSkinChange() const { return GetInt(UserDataKeys::CountOfForceSkinChange, 0); }
    void SetCountOfForceSkinChange(int count) { SetInt(UserDataKeys::CountOfForceSkinChange, count); }

    // Red dots and reminders.

    bool ShouldShowSkinToast() const { return GetBool(UserDataKeys::ShouldShowSkinToast, false); }
    void SetShouldShowSkinToast(bool value) { SetBool(UserDataKeys::ShouldShowSkinToast, value); }
    bool IsShowSkinNotify() const { return GetBool(UserDataKeys::IsShowSkinNotify, true); }
    void SetIsShowSkinNotify(bool value) { SetBool(UserDataKeys::IsShowSkinNotify, value); }
    bool IsShowBuildNotify() const { return GetBool(UserDataKeys::IsShowBuildNotify, true); }
    void SetIsShowBuildNotify(bool value) { SetBool(UserDataKeys::IsShowBuildNotify, value); }
    bool IsShowCarNotify() const { return GetBool(UserDataKeys::IsShowCarNotify, false); }
    void SetIsShowCarNotify(bool value) { SetBool(UserDataKeys::IsShowCarNotify, value); }
    bool IsShowExhaustNotify() const { return GetBool(UserDataKeys::IsShowExhaustNotify, false); }
    void SetIsShowExhaustNotify(bool value) { SetBool(UserDataKeys::IsShowExhaustNotify, value); }
    bool IsShowThemeNotify() const { return GetBool(UserDataKeys::IsShowThemeNotify, false); }
    void SetIsShowThemeNotify(bool value) { SetBool(UserDataKeys::IsShowThemeNotify, value); }
    bool IsShowGuardNotify() const { return GetBool(UserDataKeys::IsShowGuardNotify, false); }
    void SetIsShowGuardNotify(bool value) { SetBool(UserDataKeys::IsShowGuardNotify, value); }
    /// How often the player has been invited to sign in.
    int ShowNoticeSignCount() const { return GetInt(UserDataKeys::ShowNoticeSignCount, 0); }
    void SetShowNoticeSignCount(int count) { SetInt(UserDataKeys::ShowNoticeSignCount, count); }

    // Offers.

    /// Levels won or skipped since the mini-game was last offered.
    int LastSTCInterval() const { return GetInt(UserDataKeys::LastSTCInterval, 0); }
    void SetLastSTCInterval(int levels) { SetInt(UserDataKeys::LastSTCInterval, levels); }
    std::optional<std::string> GemPuzzles() const { return GetString(UserDataKeys::GemPuzzle); }
    void SetGemPuzzles(std::string_view choice) { SetString(UserDataKeys::GemPuzzle, choice); }
    std::string ClaimedAppUpdateRewardVersion() const;
    void SetClaimedAppUpdateRewardVersion(std::string_view version);

    // Rewards paid once. A claim's money reaches the disk first, together with a note of the preference that records
    // the claim; the preference follows. A kill between the two leaves the note, from which the next start finishes
    // the claim, so that a reward is neither lost nor paid twice.

    struct RewardClaim {
        /// The preference that records the claim, and what it stores there. A code joins the redeemed codes instead.
        std::string_view Record;
        std::variant<int, std::string> Value;
        int Coins = 0;
        CoinEarnWay CoinWay = CoinEarnWay::Cheat;
        int Gems = 0;
        GemEarnWay GemWay = GemEarnWay::Cheat;
    };
    /// The preference changes at once; the money does, through `RewardCoins` and `RewardGems`. Until the server holds
    /// the money, a copy from the server that replaces the balances is given it again.
    void Claim(const RewardClaim& claim);
    /// What remains to be done once a claim of `record` is on the disk, in this run or the next. The claim is settled
    /// when `finish` calls its second argument; until then every start finishes it again.
    using ClaimFinisher = std::function<void(const std::string& value, std::function<void()> settled)>;
    void SetClaimFinisher(std::string_view record, ClaimFinisher finish);

    // Prizes that a saved change has won, and a panel pays in the way the player chooses: they are noted in the save
    // with the change that wins them, and a start that finds one unpaid pays it as it stands.

    struct Prize {
        int Coins = 0;
        CoinEarnWay CoinWay = CoinEarnWay::Cheat;
        int Gems = 0;
        GemEarnWay GemWay = GemEarnWay::Cheat;
    };
    /// In the frame of the change. A prize of the same name that is still noted is replaced.
    void OwePrize(std::string_view name, const Prize& prize);
    /// In the frame in which the panel pays it.
    void ForgetPrize(std::string_view name);

    int UserDataVersion() const { return GetInt(UserDataKeys::UserDataVersion, 0); }
    void SetUserDataVersion(int version) { SetInt(UserDataKeys::UserDataVersion, version); }

    // What the feedback form tells about the player.

    std::string GetFeedbackExtraInfo() const;
    std::string GetValueProperties() const;
    std::string GetStatusProperties() const;
    std::string GetTimeProperties() const;

private:
    /// Before the synchronised data starts, which may merge a kept save at once by the same rules.
    void OnCreate() override;

    static float ProgressInCycle(int count, int start, int length);

    void Migrate();
    void RegisterBalances();

    Routine FinishInterruptedClaims();
    Routine PayPrizesLeftUnpaid();
    void FinishClaim(std::string_view record, const std::string& value);
    void SettleClaim(std::string_view record, const std::string& value);

    std::map<std::string, ClaimFinisher, std::less<>> _claimFinishers;
};

}  // namespace Velmora
