// The ad bridge's own log, which is silent until it is switched on.
#pragma once

#include "platform/base/Log.h"

namespace Velmora::QuibSdk {

class QuibLogger {
public:
    static constexpr std::string_view SdkTag = "QUIB_AD_SDK";

    static inline bool LogEnabled = false;

    static void D(std::string_view message)
    {
        if (LogEnabled) {
            Log::Info("Debug [{}] {}", SdkTag, message);
        }
    }

    static void E(std::string_view message) { D(message); }
};

}  // namespace Velmora::QuibSdk
