// The server's answer that announces a level package, and the release that the game keeps of it in its preferences.
#include "fuzz/FuzzTarget.h"
#include "game/levels/OnlinePuzzleRelease.h"

namespace Velmora::Fuzz {
namespace {

void RequireRoundTrip(const OnlinePuzzleRelease& release)
{
    const std::optional<OnlinePuzzleRelease> kept = OnlinePuzzleRelease::FromJson(release.ToJson());
    Require(kept == release, "the release {} is kept as {}", release.ToJson(), kept ? kept->ToJson() : "nothing");
    if (const std::optional<std::string> hash = release.GetHash()) {
        Require(hash->size() == 32 && hash->find_first_not_of("0123456789abcdef") == std::string::npos,
                "the hash is {}", *hash);
    }
}

}  // namespace

VELMORA_FUZZ_TARGET(LevelRelease)(std::string_view bytes)
{
    if (const std::optional<OnlinePuzzleReleaseRsp> answer = OnlinePuzzleReleaseRsp::FromJson(bytes)) {
        RequireRoundTrip(answer->defaultPackage);
    }
    if (const std::optional<OnlinePuzzleRelease> cached = OnlinePuzzleRelease::FromJson(bytes)) {
        RequireRoundTrip(*cached);
    }
}

}  // namespace Velmora::Fuzz
