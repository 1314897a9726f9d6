// Stands in for the remote-configuration service. It serves the values of the settings, and is out of reach without
// any.
#pragma once

#include "engine/base/Object.h"
#include "platform/vendor/RemoteValues.h"

#include <map>
#include <optional>

namespace Velmora {

class StandInRemoteValues final : public Object, public Platform::RemoteValues {
public:
    /// Where fetched values wait for the next run.
    static constexpr char FileName[] = "remote_config.json";

    /// Comes first in every run, so the stored values are read here.
    void SetDefaults(const Platform::NamedValues& defaults) override;
    void SetMinimumFetchInterval(std::chrono::milliseconds interval) override;
    void FetchAndActivate(std::function<void()> callback) override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string>;

    void Load();
    void FetchIfDue();

    Values _defaults;
    Values _fetched;
    /// Unix seconds.
    std::optional<std::int64_t> _fetchedAt;
    std::chrono::milliseconds _minimumInterval{0};
};

}  // namespace Velmora
