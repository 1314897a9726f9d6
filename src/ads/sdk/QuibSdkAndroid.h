// The bridge to the phone's ad plug-in. An error on the other side reaches the caller as `PluginError`.
#pragma once

#include "ads/sdk/QuibSdkCalls.h"

namespace Velmora::QuibSdk {

class QuibSdkAndroid : public QuibSdkCalls<QuibSdkAndroid> {
public:
    static constexpr char AndroidPlugin[] = "com.quibsdk.quibplugin.QuibPlugin";

private:
    friend QuibSdkCalls;

    template <class Result>
    static Result Invoke(std::string_view method, const Platform::PluginArguments& arguments)
    {
        return Platform::AndroidBridge::Get().CallStatic<Result>(AndroidPlugin, method, arguments);
    }

    static Platform::PluginValue MakeTokenObject(const QuibAdjustTokens& tokens);
};

/// The bridge of this build.
using QuibAdSdk = QuibSdkAndroid;

}  // namespace Velmora::QuibSdk
