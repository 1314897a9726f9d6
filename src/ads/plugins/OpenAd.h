// The plug-in that shows an ad when the player comes back to the game, if `AdManager` allows it.
#pragma once

#include "platform/vendor/AndroidBridge.h"

namespace Velmora::OpenAd {

inline constexpr char PluginClass[] = "com.corvex.ad.OpenAd";

inline void InitOpenAdPlugin(const std::string& admobId, const std::string& maxId)
{
    Platform::AndroidBridge::Get().CallStatic(PluginClass, "initialize", {Platform::CurrentActivity(), admobId, maxId});
}

}  // namespace Velmora::OpenAd
