/*
 * Answers questions about the machine and this process from environment variables, files under
 * /sys, /proc and /etc, and system calls. Nothing is kept between calls, and a source that gives
 * nothing leads to a fallback such as "en", "UTC" or 0 rather than an error. Language and Region
 * both cut their part out of LocaleName.
 */
#include "platform/system/Device.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>

namespace Velmora::Platform {
namespace {

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A string_view must not be built from a null pointer, so an unset variable reads as empty.
    return value ? value : "";
}

std::string FirstLineOf(const std::filesystem::path& path)
{
    const std::string text = Files::ReadText(path).value_or("");
    return text.substr(0, text.find('\n'));
}

utsname Kernel()
{
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// The locale for messages without its encoding and variant: "fr_FR", "fr" or empty.
std::string_view LocaleName()
{
    // The first variable that is set decides, even when it names no language: LC_ALL=C hides
    // LANG=fr_FR. "C.UTF-8" is cut to "C" and so gives an empty name.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty()) {
            const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
            return name == "C" || name == "POSIX" ? "" : name;
        }
    }
    return {};
}

bool IsConnected(const ifaddrs& link)
{
    // The list has an entry per address, also for other families, and an entry may have no address
    // at all.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

std::string_view Product::Version()
{
    return VELMORA_VERSION;
}

std::string Device::Model()
{
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? fmt::format("PC ({})", Kernel().machine) : product;
}

std::string Device::OperatingSystem()
{
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string Device::Language()
{
    const std::string_view locale = LocaleName();
    const std::string_view language = locale.substr(0, locale.find('_'));
    // Chinese needs its script, which follows from the region: "zh_TW" gives "zh-Hant", while
    // "zh_CN" and a bare "zh" give "zh-Hans".
    if (language == "zh") {
        const std::string region = Region();
        return region == "TW" || region == "HK" || region == "MO" ? "zh-Hant" : "zh-Hans";
    }
    return std::string(language.empty() ? "en" : language);
}

std::string Device::Region()
{
    const std::string_view locale = LocaleName();
    const std::size_t separator = locale.find('_');
    return std::string(separator == std::string_view::npos ? "" : locale.substr(separator + 1));
}

std::string Device::TimeZone()
{
    constexpr std::string_view Database = "zoneinfo/";
    std::string zone(Environment("TZ"));
    if (zone.empty()) {
        std::error_code ignored;
        // The link's target holds the zone's name. When the file is no link the result is empty,
        // which ends as "UTC".
        zone = std::filesystem::read_symlink("/etc/localtime", ignored);
    }
    // Drops everything up to the database's directory: "/usr/share/zoneinfo/Europe/Paris" becomes
    // "Europe/Paris". A TZ without it, such as ":Europe/Paris", loses only its colon below.
    if (const std::size_t at = zone.find(Database); at != std::string::npos) {
        zone.erase(0, at + Database.size());
    }
    zone.erase(0, zone.find_first_not_of(':'));
    return zone.empty() ? "UTC" : zone;
}

int Device::UtcOffsetSeconds(double unixTime)
{
    const auto time = static_cast<std::time_t>(unixTime);
    std::tm local{};
    // localtime_r need not read the time zone settings itself. The offset includes summer time:
    // for Paris, 3600 in January and 7200 in July.
    tzset();
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

Reachability Device::NetworkReachability()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return Reachability::NotReachable;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (IsConnected(*link)) {
            const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
            // Relies on the order of Reachability, from worst to best. Names of mobile modems
            // start with "ww", as in "wwan0"; any other connected link counts as local.
            best = std::max(best, isModem ? Reachability::CarrierDataNetwork : Reachability::LocalAreaNetwork);
        }
    }
    return best;
}

double Device::ResidentMegabytes()
{
    constexpr double BytesPerMegabyte = 1024 * 1024;
    double totalPages = 0;
    double residentPages = 0;
    // The first number is read only to reach the second. With pages of 4096 bytes, 2560 resident
    // pages give 10 megabytes.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

}  // namespace Velmora::Platform
