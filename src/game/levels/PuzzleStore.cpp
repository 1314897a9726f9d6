/*
 * Keeps up to two open level packages and answers from the downloaded one if there is one,
 * otherwise from the built-in one. At startup one routine restores the release noted in the
 * preferences, while another waits for the account and asks the server for a newer one. Both go
 * through DownloadRelease, which replaces `_online` only after the new package has opened. A
 * release from the server is then noted in the preferences, for the next run to restore.
 */
#include "game/levels/PuzzleStore.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "core/account/AccountManager.h"
#include "core/assets/AssetBundleHelper.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/assets/BundleCache.h"
#include "game/levels/GameData.h"
#include "platform/base/Log.h"
#include "platform/net/Url.h"
#include "platform/storage/Preferences.h"

namespace Velmora {
namespace {

constexpr std::string_view BundleName = "puzzles";
/// What the package was called in the game's early versions.
constexpr std::string_view FormerBundleName = "v1.1";
constexpr std::string_view CachedReleaseKey = "cached_puzzles_rsp";

/// Why a release must not even be asked for, if so.
std::optional<std::string> FindFault(const OnlinePuzzleRelease& release)
{
    if (!Platform::Url::IsSecure(release.resource)) {
        return "The address is not secure";
    }
    // DownloadRelease dereferences the hash right after this check, so a release without one has
    // to be turned away here.
    if (!release.GetHash()) {
        return "The hash is malformed";
    }
    if (release.crc == 0) {
        return "The release has no CRC";
    }
    return std::nullopt;
}

void ReportFailure(const OnlinePuzzleRelease& release, double duration, const std::string& error)
{
    Log::Warning("Cannot download the levels of version {}: {}", release.dataVersion, error);
    Managers::Analytics().LogEvent("Download_puzzle_failed", {{"duration", duration}, {"error", error}});
}

void ReportSuccess(const OnlinePuzzleRelease& release, double duration)
{
    Managers::Analytics().LogEvent("Download_puzzle_succ",
                                   {{"duration", duration}, {"version", std::int64_t{release.dataVersion}}});
}

}  // namespace

void PuzzleStore::Startup()
{
    Utils::OnRestartGame().Connect(this, GameData::ClearCurrent);
    StartRoutine(LoadCachedBundle());
    StartRoutine(CheckUpdate());
}

Puzzle PuzzleStore::LoadPuzzle(int globalIndex)
{
    std::optional<Puzzle> puzzle = InUse().LoadPuzzle(globalIndex);
    // Without a download InUse() is the built-in package already, and a second try would give the
    // same result. The built-in package places the number by its own catalogue, so the puzzle's
    // `Index` can differ from what GetPuzzleIndex returns for that number.
    if (!puzzle && _online) {
        puzzle = Builtin().LoadPuzzle(globalIndex);
    }
    if (!puzzle) {
        throw ContentError(fmt::format("The built-in level {} is damaged", globalIndex));
    }
    return std::move(*puzzle);
}

Puzzle PuzzleStore::LoadCurrentPuzzle()
{
    return LoadPuzzle(Managers::UserData().CurrentPuzzleIndex());
}

PuzzleIndex PuzzleStore::GetPuzzleIndex(int globalIndex)
{
    return InUse().GetPuzzleIndex(globalIndex);
}

int PuzzleStore::CountBossLevelsUpTo(int globalIndex)
{
    // An index counts the levels of its own kind before it; the other levels before it are of the other kind.
    const PuzzleIndex index = GetPuzzleIndex(globalIndex);
    // With the first boss at 5 and an interval of 3, level 9 is boss 1, which makes two, and level
    // 10 has classic index 8, so 10 - 8 gives two as well. GlobalIndex is used in place of the
    // argument because GetPuzzleIndex has raised a negative number to 0.
    return index.IsBoss ? index.Index + 1 : index.GlobalIndex - index.Index;
}

std::optional<OnlinePuzzleRelease> PuzzleStore::LoadCachedRelease()
{
    return OnlinePuzzleRelease::FromJson(Platform::Preferences::Get().GetString(CachedReleaseKey));
}

void PuzzleStore::SaveReleaseToCache(const OnlinePuzzleRelease& release)
{
    Platform::Preferences::Get().SetString(CachedReleaseKey, release.ToJson());
}

std::string PuzzleStore::GetPuzzlePkgInfo()
{
    const PuzzlePackage& package = InUse();
    const std::string contents = fmt::format("{} c:{} b:{}", package.DataVersion(),
                                             package.Catalogue().classicIds.size(), package.Catalogue().bossIds.size());
    return _online ? fmt::format("online:{} crc:{}", contents, _online->Release.crc) : "builtin:" + contents;
}

Routine PuzzleStore::LoadCachedBundle()
{
    const std::optional<OnlinePuzzleRelease> cached = LoadCachedRelease();
    // A cached release of the same version as the built-in package is still taken. An older one is
    // passed over, so that it cannot hide the newer levels that came with the game.
    if (cached && cached->dataVersion >= BUILTIN_PUZZLE_VERSION) {
        Routine download = DownloadRelease(*cached);
        // DownloadRelease reports its failures and returns, so after one the built-in package
        // stays in use and startup goes on.
        co_await download;
    }
    InUse();  // Opened now, behind the splash screen, and not in the frame that builds the first level.
    SetStatus(ManagerStatus::Started);
}

Routine PuzzleStore::CheckUpdate()
{
    co_await Managers::Account().UntilStarted();
    Managers::Network().GET("online_release", Guard([this](bool isOk, const std::string& response) {
                                if (isOk) {
                                    OnReleaseAnswer(response);
                                }
                            }));
}

void PuzzleStore::OnReleaseAnswer(const std::string& response)
{
    const std::optional<OnlinePuzzleReleaseRsp> answer = OnlinePuzzleReleaseRsp::FromJson(response);
    // Here the version must be strictly higher than the built-in one. It must also be newer than
    // the saved release, or the package that LoadCachedBundle restores would be requested a second
    // time.
    if (answer && answer->defaultPackage.dataVersion > BUILTIN_PUZZLE_VERSION &&
        answer->defaultPackage.isNewThan(LoadCachedRelease())) {
        StartRoutine(DownloadRelease(answer->defaultPackage, SaveReleaseToCache));
    }
}

// The release is taken by value because the routine outlives its caller: the `answer` in
// OnReleaseAnswer is gone while the download still runs.
Routine PuzzleStore::DownloadRelease(OnlinePuzzleRelease release,
                                     std::function<void(const OnlinePuzzleRelease&)> onSuccess)
{
    if (const std::optional<std::string> fault = FindFault(release)) {
        ReportFailure(release, 0, *fault);
        co_return;
    }
    const std::string hash = *release.GetHash();
    const std::int64_t start = TimeUtils::GetUnixUnixTimeMilliseconds();
    const DownloadHandle request = BundleCache::Download(release.resource, hash, release.crc);
    co_await request;
    // Milliseconds become seconds: 2500 are reported as 2.5.
    const double duration = static_cast<double>(TimeUtils::GetUnixUnixTimeMilliseconds() - start) / 1000;
    if (!request.Succeeded()) {
        ReportFailure(release, duration, request.Error());
        co_return;
    }
    const BundleDownload download = request.Result();
    std::optional<PuzzlePackage> package = PuzzlePackage::Open(download.Bundle, release.dataVersion);
    if (!package) {
        co_return;
    }
    // From here on InUse() gives the new package. A reference taken from it earlier may still
    // point to the built-in one, so it should be fetched anew after any wait.
    _online = Download{release, std::move(*package)};
    // Old copies are cleared only now that the new package has opened, so a release that failed
    // above leaves them in the cache. The hash is the version to keep.
    BundleCache::ClearAllVersions(FormerBundleName);
    BundleCache::ClearOtherVersions(BundleName, hash);
    // A bundle that needed no bytes from the network is not counted as a download, as can happen
    // when a run restores its cached release.
    if (download.DownloadedBytes > 0) {
        ReportSuccess(release, duration);
    }
    // Empty when LoadCachedBundle is the caller, as its release is in the preferences already. For
    // a release from the server this comes last, so one whose package does not open is not
    // remembered.
    if (onSuccess) {
        onSuccess(release);
    }
}

const PuzzlePackage& PuzzleStore::InUse()
{
    return _online ? _online->Package : Builtin();
}

const PuzzlePackage& PuzzleStore::Builtin()
{
    // Opened on first use and then kept. A failed attempt leaves `_builtin` empty, so the next
    // call tries again before it throws.
    if (!_builtin) {
        _builtin = PuzzlePackage::Open(AssetBundleHelper::Load(BundleName), BUILTIN_PUZZLE_VERSION);
    }
    if (!_builtin) {
        throw ContentError("The built-in level package is missing or damaged");
    }
    return *_builtin;
}

}  // namespace Velmora
