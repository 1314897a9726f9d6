// What the game does when a link asks for something.
#pragma once

#include <string>
#include <string_view>

namespace Velmora {

class IDeeplinkHandler {
public:
    virtual ~IDeeplinkHandler() = default;

    /// Whether a panel can be shown now.
    virtual bool IsReady() const = 0;
    /// False for a type of bonus that this version does not know.
    virtual bool SupportsBonus(std::string_view type) const = 0;
    /// False for a type that it does not support.
    virtual bool ShowBonusPanel(std::string_view type, int count, const std::string& redeemToken) = 0;
    virtual void ShowPushUpdatePanel() = 0;
};

}  // namespace Velmora
