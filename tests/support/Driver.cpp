#include "support/Driver.h"

#include "support/JsonFiles.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

constexpr std::string_view JournalName = "journal";

GameStart WithJournal(GameStart start, const std::filesystem::path& folder)
{
    start.Settings.emplace("journal", folder / JournalName);
    return start;
}

}  // namespace

Driver::Driver(GameStart start) : RemoteGame(Path(), WithJournal(std::move(start), Path())) {}

Driver::~Driver()
{
    try {
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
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

}  // namespace Velmora
