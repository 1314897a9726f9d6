/*
 * Holds back a due token and received messages until the game has set listeners for them. Each
 * change of state posts a Report to the main thread, which hands over whatever can be delivered,
 * so the calls may come in any order.
 */
#include "standins/StandInMessaging.h"

#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "platform/storage/Folders.h"
#include "platform/tasks/Workers.h"
#include "standins/Journal.h"

namespace Velmora {

using namespace Platform;

void StandInMessaging::SetTokenRegistrationOnInit(bool isOn)
{
    Journal::Record("messaging", "setTokenRegistrationOnInit", Json::array({isOn}));
    _isTokenDue = isOn;
    ReportLater();
}

void StandInMessaging::SetListeners(TokenListener onToken, MessageListener onMessage)
{
    _onToken = std::move(onToken);
    _onMessage = std::move(onMessage);
    ReportLater();
}

void StandInMessaging::Receive(MessageData data)
{
    _waiting.push_back(std::move(data));
    ReportLater();
}

void StandInMessaging::ReportLater()
{
    Workers::Get().PostToMain(Guard(&StandInMessaging::Report));
}

void StandInMessaging::Report()
{
    // The flag is cleared only when there is a listener, so a token without one stays due. The
    // prefix keeps the token different from other hashes of the same folder.
    if (_onToken && std::exchange(_isTokenDue, false)) {
        _onToken(Digest::Md5("push " + Folders::Get().Data().string()));
    }
    if (_onMessage) {
        // The queue is emptied before the loop, so a message received from within the listener
        // joins a new queue and waits for the next Report.
        for (const MessageData& data : std::exchange(_waiting, {})) {
            _onMessage(data);
        }
    }
}

}  // namespace Velmora
