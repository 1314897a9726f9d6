// Lets the player choose a login to keep their progress with.
#pragma once

#include "core/account/AccountManager.h"
#include "core/ui/panels/Dialog.h"

namespace Velmora {

// The three logins differ in their analytics event and in the manager method they pass to SignIn,
// so a further one needs just such a pair and a button.
class SignInPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Sign/Prefab/SignInPanel.prefab";

private:
    void OnCreate() override;

    void OnSignFacebookClicked() { SignIn("SignIn_Facebook_click", &AccountManager::SignInFacebook); }
    void OnSignGoogleClicked() { SignIn("SignIn_Google_click", &AccountManager::SignInGoogle); }
    void OnSignAppleClicked() { SignIn("SignIn_Apple_click", &AccountManager::SignInApple); }
    void SignIn(std::string_view event, void (AccountManager::*start)());
    void OnSignInChanged(AccountManager::SignInResult result);

    // The overlay of the running attempt, set by SignIn and destroyed by OnSignInChanged.
    Ref<Node> _loading;
};

}  // namespace Velmora
