/*
 * Checks an address before anything outside the game sees it. Open is the public way in and calls
 * the private Launch only for an address that passes.
 */
#include "platform/system/UrlOpener.h"

#include "platform/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace Velmora::Platform {
namespace {

constexpr std::array<std::string_view, 3> AllowedSchemes{"http://", "https://", "market://"};

bool IsAllowed(std::string_view url)
{
    const auto isScheme = [url](std::string_view scheme) {
        // Something must follow the scheme, so a bare one is refused. Case does not matter.
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // As unsigned, bytes from 128 up do not turn negative and count as control characters.
    return std::ranges::any_of(AllowedSchemes, isScheme) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

bool UrlOpener::Open(std::string_view url)
{
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open an address that is neither a web page nor a store page");
        return false;
    }
    return Launch(std::string(url));
}

bool DesktopUrlOpener::Launch(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Velmora::Platform
