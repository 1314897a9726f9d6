// Shows a web page or a store page outside the game.
#pragma once

#include "platform/base/Service.h"

#include <string>
#include <string_view>

namespace Velmora::Platform {

class UrlOpener : public Service<UrlOpener> {
public:
    virtual ~UrlOpener() = default;

    /// Addresses come from servers and texts, so only http, https and market ones are let through. False when the
    /// address is refused or nothing could be started for it.
    bool Open(std::string_view url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// Hands the address to the player's browser or store.
class DesktopUrlOpener final : public UrlOpener {
    bool Launch(const std::string& url) override;
};

}  // namespace Velmora::Platform
