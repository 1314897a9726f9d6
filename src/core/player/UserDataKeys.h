// The keys of the preferences store.
#pragma once

#include <string_view>

namespace Velmora::UserDataKeys {

// The quoted text is what the device stores, so a constant may be renamed freely, but changing its
// text makes existing installs lose the value and read the fallback. Several texts differ from
// their constants.
inline constexpr std::string_view CurrentCarSkinId = "carSkin";
inline constexpr std::string_view CurrentExhaustSkin = "exhaustSkin";
inline constexpr std::string_view CurrentGuardSkin = "guardSkin";
inline constexpr std::string_view CurrentThemeSkin = "themeSkin";
inline constexpr std::string_view PreviousCarSkin = "preCarSkin";
inline constexpr std::string_view PreviousThemeSkin = "preThemeSkin";
inline constexpr std::string_view PreviousGuardSkin = "preGuardSkin";
inline constexpr std::string_view CountOfForceSkinChange = "countOfForceSkinChange";
inline constexpr std::string_view ShouldShowSkinToast = "canShowSkinToast";
inline constexpr std::string_view CurrentFestivalId = "currentFestivalId";
inline constexpr std::string_view CumulativeCoinsUsed = "useCoins";
inline constexpr std::string_view IsShowSkinNotify = "skinNotify";
inline constexpr std::string_view IsShowBuildNotify = "buildNotify";
inline constexpr std::string_view UserDataVersion = "UserdataVersion";
inline constexpr std::string_view ShowNoticeSignCount = "showNoticeSignCount";
inline constexpr std::string_view CumulativeGemsUsed = "useGems";
inline constexpr std::string_view IsShowCarNotify = "carNotify";
inline constexpr std::string_view IsShowExhaustNotify = "exhaustNotify";
inline constexpr std::string_view IsShowThemeNotify = "themeNotify";
inline constexpr std::string_view IsShowGuardNotify = "guardNotify";
// Claimed as a text record, so a newer value replaces the older one.
inline constexpr std::string_view ClaimedAppUpdateRewardVersion = "ClaimedAppUpdateRewardVersion";
inline constexpr std::string_view GemPuzzle = "GemPuzzle";
inline constexpr std::string_view LastSTCInterval = "lastSTCInterval";

inline constexpr std::string_view ACCOUNT_TOKEN = "TOKEN";
inline constexpr std::string_view ACCOUNT_INFO = "ACCOUNT";
// Holds a list of codes joined by semicolons, such as "A;B". Claims add a code only if it is not
// yet there.
inline constexpr std::string_view RedeemedTokens = "redeems";
inline constexpr std::string_view PUSH_AUTH_STATUS = "pushSt";
inline constexpr std::string_view PUSH_FIREBASE_TOKEN = "firToken";
inline constexpr std::string_view PUSH_APPLE_TOKEN = "appleToken";
inline constexpr std::string_view PUSH_USER_INFO_DIRTY = "userInfoDirty";
inline constexpr std::string_view PUSH_FIREBASE_ID_UPLOADED = "firIdUploaded";

// The launch times and the day counters below read as 0 when missing and are deleted at sign-out.
inline constexpr std::string_view FirstLaunchTime = "firstLaunchTime";
inline constexpr std::string_view LastLaunchTime = "lastLaunchTime";
inline constexpr std::string_view LastRetentionDay = "lastRetentionDay";
inline constexpr std::string_view RateUsEnabled = "RateUsEnabled";
inline constexpr std::string_view AcceptPrivacy = "AcceptPrivacy";
// Stores the number of a GDPRStatus: 0 unknown, 1 accepted, 2 rejected. Reordering that enum would
// change the meaning of stored answers.
inline constexpr std::string_view GdprStatus = "GdprStatus";
// Also a claim record, where the value must be an integer; any value but 0 reads as claimed.
inline constexpr std::string_view IsClaimedFollowFBReward = "IsClaimedFollowFBReward";
inline constexpr std::string_view DidAskFollowFacebook = "DidAskFollowFacebook";
// Read as an optional, so that a version never stored can be told from a stored one.
inline constexpr std::string_view InstallVersion = "InstallVersion";
// Reads as "1.0.0" when missing, unlike the install version.
inline constexpr std::string_view LastLoginVersion = "lastLoginVersion";
inline constexpr std::string_view LoginDays = "LoginDays";
inline constexpr std::string_view StreakLoginDays = "StreakLoginDays";
inline constexpr std::string_view MaxStreakLoginDays = "MaxStreakLoginDays";

// For these three a missing value means on, and only exactly 1 counts as on when stored. Sign-out
// deletes them, which switches all three back on.
inline constexpr std::string_view Sound = "sound";
inline constexpr std::string_view Music = "music";
inline constexpr std::string_view Vibrate = "vibrate";

}  // namespace Velmora::UserDataKeys
