// The social network's sign-in kit. Every answer comes in a later frame, on the main thread.
#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace Velmora::Platform {

struct SocialAccessToken {
    std::string UserId;
    std::string Token;
};

struct GraphAnswer {
    /// Empty on success.
    std::string Error;
    std::string Json;
};

class SocialNetwork : public Service<SocialNetwork> {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> callback) = 0;

    /// Answers with no token when the login was cancelled or failed.
    virtual void LogIn(std::function<void(const std::optional<SocialAccessToken>&)> callback) = 0;
    virtual void LogOut() = 0;
    virtual void GetFromGraph(const std::string& path, std::function<void(const GraphAnswer&)> callback) = 0;
};

}  // namespace Velmora::Platform
