/*
 * Runs the game for a script: each line of standard input is executed as a command in one session,
 * and its answer goes out as one line of JSON. The session ends when the input does or the game
 * quits.
 */
#include "drive/Commands.h"
#include "engine/input/Lifecycle.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Velmora::Drive {
namespace {

/// The end of the year 9999.
constexpr std::int64_t LatestStart = 253'402'300'799;

void Serve(Session& session)
{
    // Quitting is tested first, or the loop would wait for another line after the game has quit.
    for (std::string line; !Lifecycle::IsQuitRequested() && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (!Arguments(line).IsEmpty()) {
            // Broken UTF-8 is replaced, where dump would otherwise throw. The flush matters to a
            // caller that waits for the answer.
            std::cout << Execute(session, line).dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
        }
    }
    session.Send(Platform::QuitEvent{});
}

}  // namespace
}  // namespace Velmora::Drive

int main(int argc, char** argv)
{
    using namespace Velmora;

    std::int64_t now = std::time(nullptr);
    const Program driver{
        .Name = "velmora-drive",
        .Description = "Velmora under remote control: one command a line on standard input, one line of JSON for each.",
        .AddOptions =
            [&now](CLI::App& parser, LaunchOptions& options) {
                parser.add_option("--now", now, "Where the virtual clock starts")
                    ->type_name("UNIX_SECONDS")
                    ->check(CLI::Range(std::int64_t{0}, Drive::LatestStart).description(""));
                parser.add_option("--scene", options.FirstScene, "Starts in another scene")->type_name("NAME");
            },
        .Run =
            [&now](const LaunchOptions& options) {
                // Read only now, after the parser may have overwritten it.
                Drive::Session session(options, static_cast<double>(now));
                Drive::Serve(session);
            },
    };
    return Launch(driver, argc, argv);
}
