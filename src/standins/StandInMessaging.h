// Stands in for the push-messaging service. Each data folder has a token of its own.
#pragma once

#include "engine/base/Object.h"
#include "platform/vendor/Messaging.h"

#include <vector>

namespace Velmora {

class StandInMessaging final : public Object, public Platform::Messaging {
public:
    void SetTokenRegistrationOnInit(bool isOn) override;
    void SetListeners(TokenListener onToken, MessageListener onMessage) override;

    /// As if the player had tapped a notification.
    void Receive(Platform::MessageData data);

private:
    void ReportLater();
    void Report();

    TokenListener _onToken;
    MessageListener _onMessage;
    bool _isTokenDue = false;
    std::vector<Platform::MessageData> _waiting;
};

}  // namespace Velmora
