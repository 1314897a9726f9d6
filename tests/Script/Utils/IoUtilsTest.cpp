/*
 * Puts raw bytes into the test's data folder and reads them back through IoUtils, to pin down
 * decoding, damaged JSON and failed moves.
 */
#include "Script/Utils/Global/IoUtils.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using IoUtilsTest = EngineTest;
using Numbers = std::vector<int>;
using namespace std::string_view_literals;

TEST_F(IoUtilsTest, ReadsTextInTheEncodingThatItsMarkNames)
{
    // The sv suffix keeps the zero bytes inside the literals. The UTF-32 mark of the last one
    // begins with the UTF-16 mark FF FE, so the longer mark has to be recognised first.
    for (const std::string_view bytes :
         {"é"sv, "\xEF\xBB\xBFé"sv, "\xFF\xFE\xE9\0"sv, "\xFE\xFF\0\xE9"sv, "\xFF\xFE\0\0\xE9\0\0\0"sv}) {
        Outside().Data.Write("text", bytes);
        EXPECT_EQ(IoUtils::ReadTextFile("text"), "é") << bytes.size() << " bytes";
    }
    EXPECT_FALSE(IoUtils::ReadTextFile("missing"));
}

TEST_F(IoUtilsTest, AnUnreadableDocumentGivesNothingAndIsLeftAlone)
{
    IoUtils::WriteJsonFile("save", Numbers{1, 2});
    EXPECT_EQ(IoUtils::TryReadJsonFile<Numbers>("save"), (Numbers{1, 2}));

    for (const std::string& text : std::vector<std::string>{"", "[1,", R"({"a":1})", std::string(100'000, '[')}) {
        Outside().Data.Write("save", text);
        EXPECT_FALSE(IoUtils::TryReadJsonFile<Numbers>("save"));
        EXPECT_EQ(IoUtils::ReadTextFile("save"), text);
    }
    // The file still holds the last text of the loop, the unclosed brackets; this reader throws
    // where the other gives nothing.
    EXPECT_THROW(IoUtils::ReadJsonFile<Numbers>("save"), JsonUtils::SyntaxError);
}

TEST_F(IoUtilsTest, TheDestinationSurvivesAMoveThatFails)
{
    Outside().Data.Write("new", "new");
    Outside().Data.Write("save", "old");
    IoUtils::MoveFile("new", "save");
    // The first move used up the source, so this one fails and must not have removed the
    // destination beforehand.
    EXPECT_THROW(IoUtils::MoveFile("new", "save"), std::filesystem::filesystem_error);
    EXPECT_EQ(IoUtils::ReadTextFile("save"), "new");
}

}  // namespace
}  // namespace Velmora
