// The player's account on the game's server: anonymous at first, and bound to a login when the player signs in.
#pragma once

#include "core/account/AccountInfo.h"
#include "core/startup/IGameManager.h"
#include "engine/base/Signal.h"
#include "platform/vendor/SocialNetwork.h"

namespace Velmora {

class AccountManager final : public GameManager {
public:
    using Callback = std::function<void(bool isOk)>;

    enum class SignInResult {
        Success,
        /// Bound, but the player's data could not be synchronised.
        PartialSuccess,
        Fail,
    };

    static constexpr char GooglePluginClass[] = "com.corvex.signin.GoogleSignIn";

    /// Raised once for each attempt to sign in.
    Signal<SignInResult> OnSignInChanged;

    /// Reports started when the registration has been answered, well or badly.
    void Startup() override;

    const std::string& UserToken() const { return _accountInfo.Token; }
    std::int64_t GetUserId() const { return _accountInfo.Id; }
    bool IsRegistered() const { return !_accountInfo.Token.empty(); }
    bool IsSignedIn() const { return _accountInfo.Type != AccountType::ANONYMOUS; }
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

    /// How giving up the account ended. Only `Done` has changed anything.
    enum class ChangeResult {
        Done,
        /// The server lacks some of the player's progress, which the device must not forget yet.
        NotUploaded,
        /// The server refused.
        Refused,
        /// The device cannot make sure of forgetting the player: a backup stays that nothing can remove, or the disk
        /// refuses a write.
        DeviceNotCleared,
    };
    using ChangeCallback = std::function<void(ChangeResult result)>;

    /// Both wipe the player's data from the device, and begin again with a new anonymous account; they call back once
    /// the disk holds the change. First the device makes sure that no start can fall back on a backup of what it
    /// forgets, and a sign-out uploads what the server lacks. Where either fails, the player stays signed in, and
    /// nothing has changed.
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

    void OnCreate() override;

    void LoadAccountInfo();
    /// Gives back the account's record that preferences kept at an earlier start hold, where the device has only the
    /// anonymous account that it registered for want of it, and lets each kept file go once the disk holds the record.
    void TakeBackKeptAccount();
    /// After the registration at a start whose preferences were lost.
    void NoteStandIn();
    void SaveAccountInfo() const;
    void OnRegistered(const std::string& response);
    void SignOutExternalAccount();
    void MakeSureOfTheDisk(Callback callback);
    void StartAfresh(ChangeCallback callback);
    void FinishForgetting(ChangeCallback callback);

    void PrepareSignIn(std::function<void()> completion);
    void NotifySignInResult(SignInResult result);
    void Bind(AccountType type, std::string_view path, const Json& body);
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
};

}  // namespace Velmora
