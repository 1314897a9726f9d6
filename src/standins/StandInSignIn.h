// Stand-ins for the two sign-in providers. Each knows one player, who always agrees, so that two data folders that
// sign in with the same provider reach the same account.
#pragma once

#include "platform/vendor/SocialNetwork.h"

namespace Velmora {

class StandInAndroid;

class StandInSocialNetwork final : public Platform::SocialNetwork {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> callback) override;
    void LogIn(std::function<void(const std::optional<Platform::SocialAccessToken>&)> callback) override;
    void LogOut() override;
    void GetFromGraph(const std::string& path, std::function<void(const Platform::GraphAnswer&)> callback) override;

private:
    bool _isInitialized = false;
};

void AddGoogleSignIn(StandInAndroid& android);

}  // namespace Velmora
