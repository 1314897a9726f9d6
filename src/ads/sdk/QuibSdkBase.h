// What the bridges to the ad plug-in share, wherever their calls go.
#pragma once

#include "ads/sdk/Constants.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora::QuibSdk {

class QuibSdkBase {
public:
    /// Makes the receiver of the plug-in's messages. A second one is an error.
    static void InitCallbacks();

protected:
    /// Comes before every call, so that no answer goes astray.
    static void EnsureCallbacks();
    static void CheckKeywordTypes(int types);
    static Platform::PluginValue Boxed(const Placement& placement);
};

}  // namespace Velmora::QuibSdk
