// The remote values that the last run fetched, which the remote-configuration service reads at start.
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/Scratch.h"
#include "platform/base/Clock.h"
#include "platform/storage/Settings.h"
#include "standins/analytics/StandInRemoteValues.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(RemoteValues)(std::string_view bytes)
{
    const Scratch scratch;
    scratch.Write(StandInRemoteValues::FileName, bytes);
    Platform::Settings settings;
    settings.RemoteConfig = {{"level_interval", "5"}};
    const Platform::VirtualClock clock(1'800'000'000, 1);

    StandInRemoteValues values;
    values.SetDefaults({{"level_interval", std::int64_t{77}}});
    values.SetMinimumFetchInterval(std::chrono::hours(1));
    bool isFetched = false;
    values.FetchAndActivate([&] { isFetched = true; });
    Platform::Workers::Get().WaitUntilIdle();
    Platform::Workers::Get().Dispatch();
    Require(isFetched, "the fetch never ended");
    // Stored values, however old or new they claim to be, give way to the settings' or are served as they are.
    const std::string value = values.GetValue("level_interval");
    Require(!value.empty(), "a value with a default reads as empty");
}

}  // namespace Velmora::Fuzz
