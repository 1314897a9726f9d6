/*
 * Answers questions about wall-clock time from two readings: whole seconds, on which elapsed time
 * and the UTC day checks rest, and milliseconds from the platform clock, on which the local time
 * rests. The formatting functions and `UnixTimeToDateTime` depend only on their argument.
 */
#include "Script/Utils/Global/TimeUtils.h"

#include "engine/base/Time.h"
#include "platform/base/Clock.h"
#include "platform/vendor/AndroidBridge.h"

#include <fmt/chrono.h>

#include <cmath>

namespace Velmora::TimeUtils {

namespace {

using namespace std::chrono;

/// Whole days, so that a time from a damaged file cannot overflow.
std::int64_t DaysAgo(std::int64_t unixTimeSeconds)
{
    // Division rounds towards zero, so a time before 1970 that is not a whole day needs one day
    // less: -1 / 86400 is 0 with remainder -1, which makes day -1.
    const auto dayOf = [](std::int64_t time) { return time / SecondsPerDay - (time % SecondsPerDay < 0 ? 1 : 0); };
    return dayOf(GetUnixTimestamp()) - dayOf(unixTimeSeconds);
}

DateTime LocalNow()
{
    const milliseconds now(GetUnixUnixTimeMilliseconds());
    const std::tm local = fmt::localtime(static_cast<std::time_t>(floor<seconds>(now).count()));
    // The offset is in seconds east of UTC. Adding it to the full reading keeps the milliseconds:
    // at one hour east, 12:00:00.250 UTC becomes 13:00:00.250.
    return DateTime(now) + seconds(local.tm_gmtoff);
}

}  // namespace

std::int64_t GetUnixTimestamp()
{
    return Time::UnixSeconds();
}

std::int64_t GetUnixUnixTimeMilliseconds()
{
    return static_cast<std::int64_t>(std::floor(Platform::Clock::Get().UnixTime() * 1000));
}

std::int64_t Elpased(std::int64_t since)
{
    return GetUnixTimestamp() - since;
}

DateTime UnixTimeToDateTime(std::int64_t unixTimeSeconds)
{
    return DateTime(seconds(unixTimeSeconds));
}

bool IsToday(std::int64_t unixTimeSeconds)
{
    return DaysAgo(unixTimeSeconds) == 0;
}

bool IsYesterday(std::int64_t unixTimeSeconds)
{
    // Counts midnights, not hours: at 86400 a time of 86399 is yesterday, though one second has
    // passed. A time on a later day gives a negative count, so neither check accepts it.
    return DaysAgo(unixTimeSeconds) == 1;
}

std::string FormatUnixTime(std::int64_t unixTimeSeconds)
{
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(unixTimeSeconds)));
}

bool IsCurrentTimeBetween(DateTime startTime, DateTime endTime)
{
    const DateTime now = LocalNow();
    return startTime <= now && now <= endTime;
}

std::string GetTimeZone()
{
    return Platform::AndroidBridge::Get().CallStatic<std::string>("com.corvex.utils.CallBridge", "getTimeZone");
}

std::string FormatSecondToMS(float second)
{
    constexpr float SecondsPerMinute = 60;
    // For 3725 this is 62, which leaves 3725 - 3720 = 5 seconds, hence "62:05".
    const float wholeMinutes = std::floor(second / SecondsPerMinute);
    const float wholeSeconds = std::floor(second - wholeMinutes * SecondsPerMinute);
    return fmt::format("{:02}:{:02}", static_cast<int>(wholeMinutes), static_cast<int>(wholeSeconds));
}

}  // namespace Velmora::TimeUtils
