// Wall-clock time, calendar days and countdown text.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Velmora {

/// A calendar date and time of day with no zone attached: `std::chrono::local_days{2024y / 12 / 24} + 18h`.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace TimeUtils {

inline constexpr std::int64_t SecondsPerDay = 86400;

std::int64_t GetUnixTimestamp();
std::int64_t GetUnixUnixTimeMilliseconds();
/// Seconds since a Unix time.
std::int64_t Elpased(std::int64_t since);

/// These four work in UTC, so a day begins at the same moment for every player.
DateTime UnixTimeToDateTime(std::int64_t unixTimeSeconds);
bool IsToday(std::int64_t unixTimeSeconds);
bool IsYesterday(std::int64_t unixTimeSeconds);
/// "yyyy-MM-dd HH:mm:ss".
std::string FormatUnixTime(std::int64_t unixTimeSeconds);

/// By the device's local time, both ends included.
bool IsCurrentTimeBetween(DateTime startTime, DateTime endTime);
std::string GetTimeZone();

/// "01:15" for 75.9. Minutes do not wrap into hours.
std::string FormatSecondToMS(float second);

}  // namespace TimeUtils
}  // namespace Velmora
