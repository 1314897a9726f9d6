// The player's saved progress, as the game reads it at start.
#include "core/player/UserDataManager.h"
#include "core/sync/SyncDataManager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/storage/Files.h"

namespace Velmora::Fuzz {
namespace {

struct Progress {
    int Level;
    int Classics;
    int Bosses;
    int Coins;
    int Gems;

    static Progress Now()
    {
        const UserDataManager& player = Managers::UserData();
        return {player.CurrentPuzzleIndex(), player.CompletedClassicPuzzleCount(), player.CompletedBossPuzzleCount(),
                player.Coins(), player.Gems()};
    }

    bool operator==(const Progress&) const = default;
};

}  // namespace

VELMORA_FUZZ_TARGET(SyncData)(std::string_view bytes)
{
    namespace Files = Platform::Files;
    FuzzGame game;
    const std::filesystem::path file = game.Data() / "sync_data";
    Require(!Files::Write(file, bytes), "cannot write the save");

    // Two starts, each saving what it has read: the second reads and writes the same as the first.
    std::vector<Progress> progress;
    std::vector<std::string> saved;
    for (int start = 0; start < 2; ++start) {
        game.Start();
        progress.push_back(Progress::Now());
        Managers::SyncData().SaveData();
        game.RunFrames(2);
        game.Stop();
        saved.push_back(Files::ReadText(file).value_or("none"));
    }
    const Progress& read = progress.front();
    Require(read.Level >= 0 && read.Classics >= 0 && read.Bosses >= 0, "the progress is negative");
    Require(progress[1] == read, "the progress changed from one start to the next");
    Require(saved[1] == saved[0], "the save changed from one start to the next:\n{}\n{}", saved[0], saved[1]);
}

}  // namespace Velmora::Fuzz
