#include "ads/analytics/CorvexAnalyticsImpl.h"

#include "Script/Utils/Global/IoUtils.h"
#include "Script/Utils/Global/TimeUtils.h"
#include "core/account/AccountManager.h"
#include "core/network/NetworkManager.h"
#include "core/startup/Managers.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"
#include "platform/tasks/Workers.h"

#include <random>

namespace Velmora {

using namespace Platform;
using IoUtils::PersistentDataPathCombine;

namespace {

/// Not from the game's generator: two runs with one seed would look to the server like one pack sent twice.
std::string NewUuid()
{
    std::random_device chance;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x' || digit == 'y') {
            const std::string_view choice = digit == 'x' ? "0123456789abcdef" : "89ab";
            digit = choice[chance() % choice.size()];
        }
    }
    return uuid;
}

enum class PackRole { Collecting, Waiting };

/// A damaged file is set aside, and one that cannot be read is kept apart, where no later write replaces it; either
/// way that store starts empty. A pack that collects events starts with none, but one waits to be sent only once it
/// holds some: a waiting pack without events would go to the server empty.
std::optional<StatsEventPack> ReadPack(const char* name, PackRole role)
{
    const std::filesystem::path file = PersistentDataPathCombine(name);
    try {
        std::optional<StatsEventPack> pack = ReadPackFile(name);
        if (pack && role == PackRole::Waiting && pack->events.empty()) {
            throw std::length_error("it waits to be sent, and holds no event");
        }
        return pack;
    } catch (const IoUtils::UnreadableFile& error) {
        Log::Warning("{} cannot be read ({}), and {}", name, error.code().message(), Files::Keep(file).Told());
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged, and {}: {}", name, Files::SetAside(file).Told(), error.what());
    }
    return std::nullopt;
}

/// The worker keeps the order of the changes, and the frame does not wait for the disk.
void ChangeFiles(std::function<std::error_code()> change)
{
    Workers::Get().Run([change = std::move(change)] {
        if (const std::error_code error = change()) {
            Log::Warning("The stored events could not be updated: {}", error.message());
        }
    });
}

}  // namespace

void CorvexAnalyticsImpl::LoadCached()
{
    _cachedEvents = ReadPack(CACHE_FILE_NAME, PackRole::Collecting).value_or(StatsEventPack());
    _reportingEvents = ReadPack(REPORTING_FILE_NAME, PackRole::Waiting);
    reportToServerIfNeed();
}

void CorvexAnalyticsImpl::LogEvent(std::string_view name, const EventParameters& parameters)
{
    StatsEvent event{.cliVer = std::string(Product::Version()),
                     .createdAt = TimeUtils::GetUnixTimestamp(),
                     .eventType = std::string(name),
                     .parameters = parameters.empty() ? Json() : ToJsonObject(parameters)};
    if (_cachedEvents.events.size() >= MostStoredEvents) {
        Log::Info("Too many events cached, ignore");
    } else if (JsonUtils::Serialize(event).size() > LongestStoredEvent) {
        // The next start would take the file for a damaged one.
        Log::Warning("The event {} is too long to store, and has been dropped", name);
    } else {
        if (!_cachedEvents.uuid) {
            _cachedEvents.uuid = NewUuid();
        }
        _cachedEvents.events.push_back(std::move(event));
        SaveToCache();
    }
    // Also when the event was dropped, since only an upload makes room again.
    reportToServerIfNeed();
}

void CorvexAnalyticsImpl::SaveToCache() const
{
    ChangeFiles([file = PersistentDataPathCombine(CACHE_FILE_NAME), text = JsonUtils::Serialize(_cachedEvents)] {
        return Files::Write(file, text);
    });
}

bool CorvexAnalyticsImpl::ShouldReportNow() const
{
    // An account that the server no longer knows cannot take them; the next one will.
    return Managers::Account().IsRegistered() && !Managers::Account().IsGone() && !_reporting &&
           (_reportingEvents || _cachedEvents.events.size() >= FewestToReport);
}

void CorvexAnalyticsImpl::reportToServerIfNeed()
{
    if (!ShouldReportNow()) {
        return;
    }
    if (!_reportingEvents) {
        _reportingEvents = std::exchange(_cachedEvents, {});
        ChangeFiles([from = PersistentDataPathCombine(CACHE_FILE_NAME),
                     to = PersistentDataPathCombine(REPORTING_FILE_NAME)] { return Files::Move(from, to); });
    }
    _reportingEvents->clientTimestamp = TimeUtils::GetUnixTimestamp();
    _reporting = true;
    Managers::Network().POST("event", *_reportingEvents, Guard(&CorvexAnalyticsImpl::OnReported));
}

void CorvexAnalyticsImpl::OnReported(bool isOk, const std::string& response)
{
    Log::Info("report event => {}", response);
    if (isOk) {
        ChangeFiles([file = PersistentDataPathCombine(REPORTING_FILE_NAME)] { return Files::Remove(file); });
        _reportingEvents.reset();
    }
    _reporting = false;
}

}  // namespace Velmora
