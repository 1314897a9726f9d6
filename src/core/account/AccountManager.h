// The player's account on the game's server: anonymous at first, and bound to a login when the player signs in.
#pragma once

#include "core/account/AccountInfo.h"
#include "core/startup/IGameManager.h"
#include "engine/base/Signal.h"
#include "platform/vendor/SocialNetwork.h"

#include <vector>

namespace Velmora {

class AccountManager final : public GameManager {
public:
    using Callback = std::function<void(bool isOk)>;

    enum class SignInResult {
        Success,
        /// Bound, but the player's data could not be synchronised.
        PartialSuccess,
        Fail,
        /// The login's account was found, but the device could not make sure that every start would find it, and so
        /// stays with the account and the progress that it had.
        HeldBack,
    };

    static constexpr char GooglePluginClass[] = "com.corvex.signin.GoogleSignIn";

    /// Raised once for each attempt to sign in.
    Signal<SignInResult> OnSignInChanged;
    /// Raised when the server turns out no longer to know the account that the player is signed in to.
    Signal<> OnGone;

    /// Reports started when the registration has been answered, well or badly.
    void Startup() override;

    const std::string& UserToken() const { return _accountInfo.Token; }
    std::int64_t GetUserId() const { return _accountInfo.Id; }
    bool IsRegistered() const { return !_accountInfo.Token.empty(); }
    bool IsSignedIn() const { return _accountInfo.Type != AccountType::ANONYMOUS; }
    /// The server has refused the session of the account that the player is signed in to: the account has been
    /// deleted, on another device say. Nothing can be uploaded to it any more.
    bool IsGone() const { return _isGone; }
    bool IsSigningIn() const { return _isSigningIn; }
    void SetIsSigningIn(bool isSigningIn) { _isSigningIn = isSigningIn; }
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsSignInAppleSupported() { return false; }

    /// Registers an account unless there is one.
    void SignInAnonymously(Callback callback = {});

    // While one attempt runs, these do nothing.
    void SignInFacebook();
    void SignInGoogle();
    void SignInApple();

    // The providers' answers, from the call bridge.
    void BindGoogle(const std::string& idToken);
    void BindApple(const std::string& appleRsp);

    /// What the server made of a request under `token`: whether it knew the session. Told by `NetworkManager`, before
    /// the request's own callback. A session that the server refuses is gone for good: an anonymous account gives way
    /// to a new one, which keeps the progress, since the server held none of it; a deletion that the player had asked
    /// for has happened, and is finished on the device; the account that the player is signed in to is gone (`IsGone`).
    void OnSessionAnswered(const std::string& token, bool isKnown);

    /// How giving up the account ended. Only `Done` has changed anything.
    enum class ChangeResult {
        Done,
        /// The server lacks some of the player's progress, which the device must not forget yet.
        NotUploaded,
        /// The server refused, or did not answer.
        Refused,
        /// The device cannot make sure of forgetting the player: a backup stays that nothing can remove, or the disk
        /// refuses a write, also for some seconds once the change had begun.
        DeviceNotCleared,
        /// The server no longer knows the account, so nothing can be uploaded to it. A sign-out from now on goes on,
        /// and the progress stays on the device as a new anonymous player's.
        Gone,
        /// The server has deleted the account, but the disk would not forget it within some seconds. The player goes on
        /// as before until the next start, which finishes the deletion.
        DeletedNotCleared,
    };
    using ChangeCallback = std::function<void(ChangeResult result)>;

    /// Both wipe the player's data from the device, and begin again with a new anonymous account; they call back once
    /// the disk holds the change, or once it has refused for some seconds. First the device makes sure that no start
    /// can fall back on a backup of what it forgets, and a sign-out uploads what the server lacks. Where either fails,
    /// the player stays signed in, and nothing has changed. A sign-out of an account that is gone keeps the progress,
    /// as a new anonymous player's; a deletion that the server answers as gone has happened.
    void SignOut(ChangeCallback callback);
    void DeleteAccount(ChangeCallback callback);
    static void SignOutGoogle();

    /// Whether progress saved under one id is the other's: the same account, or the anonymous one that a start
    /// registered while the other's record could not be read, and that the record has come back to since.
    bool IsSameAccount(std::int64_t one, std::int64_t other) const;
    /// The account changes, so no anonymous account stands in for another any longer.
    void ForgetStandIn();

private:
    /// How long a login may stay unanswered after the player has come back to the game.
    static constexpr float LoginAnswerTimeout = 15;
    /// How long the player waits for a disk that will not take the change, once it has begun.
    static constexpr float MostClearingWait = 5;

    struct Withdrawal;

    void OnCreate() override;

    void LoadAccountInfo();
    /// Gives back the account's record that preferences kept at an earlier start hold, where the device has only the
    /// anonymous account that it registered for want of it, and lets each kept file go once the disk holds the record.
    void TakeBackKeptAccount();
    /// After the registration at a start whose preferences were lost.
    void NoteStandIn();
    void SaveAccountInfo() const;
    /// In place of the one that the player had.
    void TakeAccount(AccountInfo info);
    void OnRegistered(const std::string& response);
    static void SignOutExternalAccount(AccountType type);
    /// `isProgressKept` for a sign-in, whose save goes on with a backup in step until the merge is on the disk.
    void MakeSureOfTheDisk(Callback callback, bool isProgressKept = false);
    void LeaveGoneAccount(ChangeCallback callback);
    void AskServerToDelete(ChangeCallback callback);
    void ForgetDeletion();
    void EndChange(const ChangeCallback& callback, ChangeResult result);
    void StartAfresh(ChangeCallback callback, bool isDeletion);
    void FinishForgetting(std::shared_ptr<Withdrawal> withdrawal);
    Routine HoldBackAfter(float seconds, std::shared_ptr<Withdrawal> withdrawal);
    void HoldBack(const std::shared_ptr<Withdrawal>& withdrawal);
    void WriteTakenBack();
    /// A deletion that the server had taken when the device last heard of it.
    Routine FinishDeletion();

    void PrepareSignIn(std::function<void()> completion);
    void NotifySignInResult(SignInResult result);
    void Bind(AccountType type, std::string path, Json body, bool isRetry = false);
    void HandleBindRsp(AccountType type, const std::string& response);

    static void InitFacebook(std::function<void()> callback);
    void LogInToFacebook();
    void OnFacebookLoginResult(const std::optional<Platform::SocialAccessToken>& token);
    void BindFacebook(const Platform::SocialAccessToken& token, const Platform::GraphAnswer& profileAnswer);
    void OnFocusChanged(bool hasFocus);
    Routine CancelSignInIfNoResp();

    AccountInfo _accountInfo;
    bool _isSigningIn = false;
    bool _isWaitingFacebookResult = false;
    bool _isGone = false;
    /// A sign-out or a deletion runs, and decides what a refused session means.
    bool _isChanging = false;
    /// The record notes a deletion whose fate an earlier run did not hear: the server's next word on the session
    /// settles it.
    bool _isDeletionUnsettled = false;
    /// It was asked for in this run, so an answer to a request sent before it says nothing of it.
    bool _isDeletionAskedThisRun = false;
    bool _isRegistering = false;
    std::vector<Callback> _registrationWaiters;
};

}  // namespace Velmora
