// The remote-configuration service.
#pragma once

#include "platform/base/Service.h"
#include "platform/vendor/VendorValues.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace Velmora::Platform {

class RemoteValues : public Service<RemoteValues> {
public:
    virtual ~RemoteValues() = default;

    virtual void SetDefaults(const NamedValues& defaults) = 0;
    /// A fetch that comes sooner after the last good one, in whichever run, keeps that one's values.
    virtual void SetMinimumFetchInterval(std::chrono::milliseconds interval) = 0;
    /// Answers in a later frame, on the main thread, whether it went well or not.
    virtual void FetchAndActivate(std::function<void()> callback) = 0;

    /// As last fetched, else the default, else empty.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace Velmora::Platform
