// What the game knows about itself and the machine it runs on.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Platform {

namespace Product {

inline constexpr std::string_view Name = "Velmora";
inline constexpr std::string_view Identifier = "app.velmora.play";

/// Three numbers, such as "1.2.0".
std::string_view Version();

}  // namespace Product

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

namespace Device {

std::string Model();

/// The system's name, a blank and its release: "Linux 6.1.0".
std::string OperatingSystem();

/// The player's language as a culture name: "fr", "zh-Hans", "zh-Hant". "en" when the system names none.
std::string Language();

/// The player's region in two capitals, "FR"; empty when the system names none.
std::string Region();

/// The zone's name, "Europe/Paris"; "UTC" when the system names none.
std::string TimeZone();

/// How far local time is ahead of UTC at that Unix time.
int UtcOffsetSeconds(double unixTime);

/// The best network that is up. Says nothing about whether a server will answer.
Reachability NetworkReachability();

/// The memory that this process holds in RAM.
double ResidentMegabytes();

}  // namespace Device

}  // namespace Velmora::Platform
