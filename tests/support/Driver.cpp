/*
 * Starts the game over the temporary folder and has its journal written there, where `Journal`
 * reads it back line by line. Destruction quits the game and turns a failed exit or an untaken
 * error into a test failure.
 */
#include "support/Driver.h"

#include "platform/storage/Folders.h"
#include "support/JsonFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace Velmora {
namespace {

constexpr std::string_view JournalName = "journal";

GameStart WithJournal(GameStart start, const std::filesystem::path& folder)
{
    start.Settings.emplace("journal", folder / JournalName);
    return start;
}

}  // namespace

// `TempFolder` is the first base, so `Path()` is ready here and the folder outlives the game.
Driver::Driver(GameStart start) : RemoteGame(Path(), WithJournal(std::move(start), Path())) {}

Driver::~Driver()
{
    // An exception leaving a destructor would end the whole test program.
    try {
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Taken after `Quit`, so errors logged while closing count too.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the game logged errors";
}

nlohmann::json Driver::ReadData(const std::string& name) const
{
    return ReadJsonDocument(DataFolder() / name);
}

std::vector<nlohmann::json> Driver::Journal() const
{
    return ReadJsonLines(Path() / JournalName);
}

// Names "a" and "b" with 2 times and error 5 give the rules "a:2:5,b:2:5".
std::vector<std::string> FailingOpens(const std::vector<std::string>& names, int times, int error)
{
    std::string rules;
    for (const std::string& name : names) {
        rules += fmt::format("{}{}:{}:{}", rules.empty() ? "" : ",", name, times, error);
    }
    // A game built with the address sanitizer wants its runtime to come first, where the preloaded library stands.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    return {"LD_PRELOAD=" + (Platform::Folders::Program() / "velmora-failing-opens.so").native(),
            "VELMORA_FAILING_OPENS=" + rules,
            fmt::format("ASAN_OPTIONS={}verify_asan_link_order=0", sanitizer ? std::string(sanitizer) + ":" : "")};
}

}  // namespace Velmora
