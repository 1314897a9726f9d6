/*
 * Provides one receiver for the plug-in's messages, made on demand, and checks and prepares
 * arguments for the bridges' calls.
 */
#include "ads/sdk/QuibSdkBase.h"

#include "ads/sdk/QuibLogger.h"
#include "ads/sdk/QuibSdkCallbacks.h"
#include "engine/scene/Node.h"

namespace Velmora::QuibSdk {

void QuibSdkBase::InitCallbacks()
{
    const auto& receiver = Node::Create(QuibSdkCallbacks::ObjectName).Add<QuibSdkCallbacks>();
    // OnCreate keeps the first instance, so a different one here means that a receiver existed
    // before this call.
    if (QuibSdkCallbacks::Instance() != &receiver) {
        Log::Error("There is more than one QuibSdkCallbacks; remove the extra one from the scene");
    }
}

void QuibSdkBase::EnsureCallbacks()
{
    if (!QuibSdkCallbacks::Instance()) {
        InitCallbacks();
    }
}

void QuibSdkBase::CheckKeywordTypes(int types)
{
    using namespace QuibKeywordType;
    // The bounds themselves are allowed. A value outside them is only logged, not refused or
    // changed.
    if (types < None || types > All) {
        QuibLogger::E(fmt::format("Types must be include in [{},{}]", None, All));
    }
}

Platform::PluginValue QuibSdkBase::Boxed(const Placement& placement)
{
    // An absent placement becomes an empty value, which keeps the arguments after it in their
    // places.
    return placement ? Platform::PluginValue(*placement) : Platform::PluginValue();
}

}  // namespace Velmora::QuibSdk
