/*
 * Rebuilds a checked set of tokens as an object on the Java side, through that side's own builder,
 * so that QuibSdkCalls can pass it on as one argument.
 */
#include "ads/sdk/QuibSdkAndroid.h"

namespace Velmora::QuibSdk {

using namespace Platform;

PluginValue QuibSdkAndroid::MakeTokenObject(const QuibAdjustTokens& tokens)
{
    // The method names are plain strings, so the compiler does not notice a misspelt one.
    const std::pair<std::string_view, std::string> setters[]{
        {"tokenOfTop10", tokens.Top10Token()},
        {"tokenOfTop20", tokens.Top20Token()},
        {"tokenOfTop30", tokens.Top30Token()},
        {"tokenOfTop40", tokens.Top40Token()},
        {"tokenOfTop50", tokens.Top50Token()},
        {"tokenOfTop60", tokens.Top60Token()},
        {"tokenOfAdImpressionRevenue", tokens.ADImpressionRevenueToken()},
        {"tokenOfTotalAdsRevenue001", tokens.TotalAdsRevenue001Token()},
    };
    AndroidBridge& android = AndroidBridge::Get();
    PluginObject builder = android.NewObject("com.quibsdk.android.ads.QuibAdjustTokens$Builder");
    for (const auto& [method, token] : setters) {
        // Goes on with the object that the setter returns; build is then called on the last one.
        builder = android.Call<PluginObject>(builder, method, {token});
    }
    return android.Call<PluginObject>(builder, "build");
}

}  // namespace Velmora::QuibSdk
