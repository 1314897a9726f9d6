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
    constexpr std::string_view Form = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    static_assert(Form.size() == UuidLength);
    std::random_device chance;
    std::string uuid(Form);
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
std::optional<StatsEventPack> LoadPack(const char* name, PackRole role)
{
    std::optional<StatsEventPack> pack;
    const auto take = [&pack, name, role](std::string&& text) {
        std::optional<StatsEventPack> read = ReadPack(text, name);
        if (read && role == PackRole::Waiting && read->events.empty()) {
            throw std::length_error("it waits to be sent, and holds no event");
        }
        pack = std::move(read);
        return true;
    };
    IoUtils::ReadStoredFile(name, take, {.Most = LongestPackFile});
    return pack;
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
    _cachedEvents = LoadPack(CACHE_FILE_NAME, PackRole::Collecting).value_or(StatsEventPack());
    _reportingEvents = LoadPack(REPORTING_FILE_NAME, PackRole::Waiting);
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
    } else if (parameters.size() > MostEventParameters || JsonUtils::SerializedLength(event) > LongestStoredEvent) {
        // The next start would drop it, or take the file for a damaged one.
        Log::Warning("The event {} is too large to store, and has been dropped", name);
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
