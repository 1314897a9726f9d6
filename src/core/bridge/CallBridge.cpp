/*
 * Sets up one named node as the receiver of plug-in messages and routes each by its method name.
 * Initialize creates the node, and adding the component runs OnCreate, which registers the
 * receiver; messages can arrive only after that.
 */
#include "core/bridge/CallBridge.h"

#include "core/account/AccountManager.h"
#include "core/services/IAdRules.h"
#include "core/startup/Managers.h"
#include "platform/base/Log.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora {

using Platform::AndroidBridge;

void CallBridge::Initialize()
{
    Node& node = Node::Create(ObjectName);
    // The plug-ins reach the bridge by this node's name, so it has to survive a change of scene.
    node.KeepAcrossScenes();
    node.Add<CallBridge>();
}

void CallBridge::SendIntResult(int value)
{
    AndroidBridge::Get().CallStatic(PluginClass, "setIntResult", {value});
}

void CallBridge::OnCreate()
{
    s_bridge = this;
    AndroidBridge::Get().SetReceiver(ObjectName, Guard(&CallBridge::Receive));
}

void CallBridge::Receive(std::string_view method, const std::string& text)
{
    // Names are compared exactly, case included. The two open-ad messages ignore their text.
    if (method == "CheckOpenAdRestriction") {
        Managers::Ads().CheckOpenAdRestriction();
    } else if (method == "OpenAdClosed") {
        Managers::Ads().OnOpenAdClosed();
    } else if (method == "InhouseAdEvent") {
        Managers::Ads().OnInhouseAdEvent(text);
    } else if (method == "GoogleSignInRsp") {
        Managers::Account().BindGoogle(text);
    } else if (method == "AppleSignInRsp") {
        Managers::Account().BindApple(text);
    } else {
        // An unknown message is logged and dropped, not treated as an error.
        Log::Warning("{} has no method {}", ObjectName, method);
    }
}

}  // namespace Velmora
