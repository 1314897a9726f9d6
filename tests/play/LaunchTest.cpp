/*
 * Starts the real program as a child process and checks its exit status, its first line of output
 * and its error text. RunGame serves for starts that end by themselves; the last test also keeps a
 * Driver game running, so that a second start on the same data folder meets it.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/system/ChildProcess.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct Outcome {
    std::optional<int> Status;
    std::string FirstLine;
    std::string Errors;
};

/// Starts the shipped program with no display and a home of its own.
Outcome RunGame(const std::vector<std::string>& arguments)
{
    const TempFolder home;
    // With env -i the child inherits no variables, so it finds no display and knows only the
    // temporary HOME.
    std::vector<std::string> command{"env", "-i", "HOME=" + home.Path().native(),
                                     Platform::Folders::Program() / "velmora"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto game = Platform::ChildProcess::Start(command, home / "errors");
    // Braces evaluate from left to right, so the program is waited for before its output and
    // errors are read; home must outlive all three.
    return {game->Wait(60s), game->ReadLine(0s).value_or(""), Platform::Files::ReadText(home / "errors").value()};
}

TEST(Launch, SaysItsVersion)
{
    const Outcome outcome = RunGame({"--version"});
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_THAT(outcome.FirstLine, MatchesRegex("Velmora [0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(Launch, SaysInOneLineWhyItCannotStart)
{
    const TempFolder folder;
    // An unfinished JSON object serves as bad settings and, being a file, also as a parent in
    // which no data folder can be made.
    const std::string broken = folder.Write("broken.json", "{");
    const std::string tokenless =
        folder.Write("tokenless.json", R"({"attribution_event_tokens": {"Ad_Impression_Revenue": ""}})");
    for (const auto& [arguments, reason] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "no display"},
             {{"--fly"}, "--fly"},
             {{"--size", "750"}, "WxH"},
             {{"--seed", "-1"}, "--seed"},
             {{"--settings", broken}, broken},
             {{"--settings", folder / "absent.json"}, "absent.json"},
             {{"--settings", tokenless}, "\"attribution_event_tokens.Ad_Impression_Revenue\" must not be empty"},
             {{"--data-dir", ""}, "--data-dir"},
             {{"--data-dir", broken + "/data"}, "data folder"},
         }) {
        const Outcome outcome = RunGame(arguments);
        EXPECT_THAT(outcome.Status, AnyOf(1, 2)) << reason;
        // The pattern must match the whole text, so a second line of errors fails the test.
        EXPECT_THAT(outcome.Errors, AllOf(MatchesRegex("velmora: [^\n]*\n"), HasSubstr(reason)));
    }
}

TEST(Launch, ASecondStartHandsItsLinkToTheRunningGame)
{
    Driver game({.Arguments = {"--scene", ""}});
    // The answer shows that the first game is up before the second one starts.
    game.State();
    const Outcome second = RunGame({"--data-dir", game.DataFolder(), "corvex://push/openmarket"});
    EXPECT_EQ(second.Status, 0);
    EXPECT_THAT(second.Errors, HasSubstr("already running"));

    // The link still lies in the inbox once the second process has ended, and the running game
    // takes it during the short wait that follows.
    EXPECT_FALSE(is_empty(game.DataFolder() / "inbox"));
    game.Do("wait 0.1");
    EXPECT_TRUE(is_empty(game.DataFolder() / "inbox"));
}

}  // namespace
}  // namespace Velmora
