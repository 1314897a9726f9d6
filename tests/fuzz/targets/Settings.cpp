// The settings file, which the game reads before anything else.
#include "platform/storage/Settings.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/Scratch.h"
#include "platform/net/Url.h"

#include <optional>

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(Settings)(std::string_view bytes)
{
    const Scratch scratch;
    const std::filesystem::path file = scratch.Write("settings.json", bytes);
    std::optional<Platform::Settings> settings;
    try {
        settings.emplace(file);
    } catch (const std::runtime_error& refusal) {
        // One line that names the file, and never quotes it: it may hold secrets.
        const std::string line = refusal.what();
        Require(line.starts_with(file.native()) && line.find('\n') == std::string::npos, "refused with {}", line);
        return;
    }
    // What the game goes on to rely on.
    const std::string_view addresses[] = {settings->ApiUrl, settings->FeedbackUrl, settings->FeedbackFilesUrl,
                                          settings->SiteUrl};
    for (const std::string_view address : addresses) {
        Require(address.empty() || Platform::Url::IsSecure(address), "the address {} is taken", address);
    }
    Require(settings->ApiUrl.empty() || settings->ApiUrl.ends_with("/api/"), "the API is {}", settings->ApiUrl);
    Require(settings->Msaa >= 0 && settings->Msaa <= 16, "{} samples a pixel", settings->Msaa);
    Require(settings->Ads.VideoSeconds >= 0 && settings->Ads.VideoSeconds <= 600, "videos of {} s",
            settings->Ads.VideoSeconds);
}

}  // namespace Velmora::Fuzz
