/*
 * Serves configuration values from two maps, looking among the fetched ones before the defaults.
 * SetDefaults fills the defaults and reads back what was stored earlier; FetchAndActivate then
 * replaces the fetched map with the settings' values when they are due, and a worker writes them
 * to disk. The interval is read when the fetch runs, so it has to be set before that.
 */
#include "standins/analytics/StandInRemoteValues.h"

#include "Script/Utils/Global/IoUtils.h"
#include "ads/analytics/StatsEventPack.h"
#include "engine/base/Time.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/tasks/Workers.h"
#include "standins/Journal.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr std::string_view RemoteValuesService = "remote-config";

}  // namespace

void StandInRemoteValues::SetDefaults(const NamedValues& defaults)
{
    Journal::Record(RemoteValuesService, "setDefaults", Json::array({ToJsonObject(defaults)}));
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        _defaults[key] = TextOf(value);
    }
    Load();
}

void StandInRemoteValues::Load()
{
    _fetched.clear();
    _fetchedAt.reset();
    // Where the file is missing, damaged or unreadable, the values are fetched again.
    IoUtils::ReadStoredFile(FileName, [this](std::string&& text) {
        const Json stored = JsonUtils::ParseValue(text);
        Values fetched = stored.at("values").get<Values>();
        // A time beyond any that can be written reads as never, so that the values are fetched again.
        const std::optional<std::int64_t> fetchedAt = NumberOf<std::int64_t>(stored.at("fetchedAt"));
        // Both members are assigned only after both entries have been read, so an entry that is
        // missing or of the wrong type leaves them as cleared above.
        _fetched = std::move(fetched);
        _fetchedAt = fetchedAt;
        return true;
    });
}

void StandInRemoteValues::SetMinimumFetchInterval(std::chrono::milliseconds interval)
{
    Journal::Record(RemoteValuesService, "setMinimumFetchInterval", Json::array({interval.count()}));
    _minimumInterval = interval;
}

void StandInRemoteValues::FetchAndActivate(std::function<void()> callback)
{
    Journal::Record(RemoteValuesService, "fetchAndActivate");
    Workers::Get().PostToMain(Guard([this, callback = std::move(callback)] {
        // The callback follows whether or not anything was fetched, so it does not tell that
        // values have changed.
        FetchIfDue();
        callback();
    }));
}

void StandInRemoteValues::FetchIfDue()
{
    const Values& served = Settings::Get().RemoteConfig;
    const std::int64_t now = Time::UnixSeconds();
    const std::int64_t freshSince = now - std::chrono::duration_cast<std::chrono::seconds>(_minimumInterval).count();
    // An empty time compares less than any number, so it counts as due. With an interval of 3600 s
    // and now at 10000, a fetch at 6401 is still fresh and one at 6400 is due. A time later than
    // now, as after the clock was set back, is due too.
    if (served.empty() || (_fetchedAt > freshSince && _fetchedAt <= now)) {
        return;
    }
    _fetched = served;
    _fetchedAt = now;
    // Path and text are built here and captured by value, so the worker touches neither this
    // object nor the settings.
    Workers::Get().Run([file = IoUtils::PersistentDataPathCombine(FileName),
                        text = JsonUtils::Serialize({{"fetchedAt", now}, {"values", served}})] {
        if (const std::error_code error = Files::Write(file, text)) {
            Log::Warning("The remote values could not be stored: {}", error.message());
        }
    });
}

std::string StandInRemoteValues::GetValue(std::string_view key) const
{
    for (const Values* values : {&_fetched, &_defaults}) {
        if (const auto found = values->find(std::string(key)); found != values->end()) {
            return found->second;
        }
    }
    return {};
}

}  // namespace Velmora
