// The bridge for a host without the ad plug-in: no call has any effect, and no ad is ever ready.
#pragma once

#include "ads/sdk/QuibSdkCalls.h"

namespace Velmora::QuibSdk {

class QuibSdkEditorStub : public QuibSdkCalls<QuibSdkEditorStub> {
private:
    friend QuibSdkCalls;

    template <class Result>
    static Result Invoke(std::string_view, const Platform::PluginArguments&)
    {
        if constexpr (std::is_same_v<Result, std::string>) {
            return "no plug-in";
        } else if constexpr (std::is_same_v<Result, int>) {
            return -1;
        } else {
            return Result();
        }
    }

    static Platform::PluginValue MakeTokenObject(const QuibAdjustTokens&) { return {}; }
};

}  // namespace Velmora::QuibSdk
