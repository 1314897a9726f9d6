// The links that open the game, or reach it while it runs.
#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Platform {

class DeepLinks : public Service<DeepLinks> {
public:
    using Handler = std::function<void(const std::string& url)>;

    explicit DeepLinks(std::string launchUrl = {}) : _launchUrl(std::move(launchUrl)) {}

    /// The link that the game was started with; empty when there was none. It does not go to the handler.
    const std::string& LaunchUrl() const { return _launchUrl; }

    /// Who is told of links that arrive while the game runs. They wait for as long as there is nobody.
    void SetHandler(Handler handler) { _handler = std::move(handler); }

    void Activate(std::string url) { _waiting.push_back(std::move(url)); }

    /// Hands over the waiting links. Once a frame.
    void Poll();

private:
    std::string _launchUrl;
    std::vector<std::string> _waiting;
    Handler _handler;
};

}  // namespace Velmora::Platform
