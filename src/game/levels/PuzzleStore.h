// Hands out the levels: from the built-in package, or from a newer one that the server has released.
#pragma once

#include "core/services/ILevelSequence.h"
#include "core/startup/IGameManager.h"
#include "game/levels/OnlinePuzzleRelease.h"
#include "game/levels/PuzzlePackage.h"

namespace Velmora {

class PuzzleStore final : public GameManager, public ILevelSequence {
public:
    static constexpr std::uint32_t BUILTIN_PUZZLE_VERSION = 46;

    /// Reports started once the package of the last run is in place. The search for a newer one goes on behind it.
    void Startup() override;

    /// A level that a downloaded package cannot give comes from the built-in one. Throws `ContentError` only when the
    /// game's own files are damaged.
    Puzzle LoadPuzzle(int globalIndex);
    /// The level that the player has reached.
    Puzzle LoadCurrentPuzzle();
    PuzzleIndex GetPuzzleIndex(int globalIndex);
    int CountBossLevelsUpTo(int globalIndex) override;

    /// The release that was last downloaded with success.
    static std::optional<OnlinePuzzleRelease> LoadCachedRelease();
    static void SaveReleaseToCache(const OnlinePuzzleRelease& release);

    /// One line on the package in use.
    std::string GetPuzzlePkgInfo();

private:
    struct Download {
        OnlinePuzzleRelease Release;
        PuzzlePackage Package;
    };

    Routine LoadCachedBundle();
    Routine CheckUpdate();
    void OnReleaseAnswer(const std::string& response);
    /// `onSuccess` runs once the release's package has become the one in use.
    Routine DownloadRelease(OnlinePuzzleRelease release,
                            std::function<void(const OnlinePuzzleRelease&)> onSuccess = {});

    const PuzzlePackage& InUse();
    const PuzzlePackage& Builtin();

    std::optional<PuzzlePackage> _builtin;
    /// In use whenever there is one.
    std::optional<Download> _online;
};

}  // namespace Velmora
