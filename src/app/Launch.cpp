/*
 * Turns the command line into launch options and paths, then loads the settings, opens the data
 * folder and either runs the program or passes the link to the game that already has that folder.
 * Option handlers store their values while the parser runs, so the objects they write to are
 * created before it. Errors from parsing and running travel as exceptions to Launch, which prints
 * them in one line and picks the exit status.
 */
#include "app/Launch.h"

#include "ads/analytics/AdjustTokens.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "platform/system/Device.h"
#include "platform/system/Heap.h"
#include "platform/system/SingleInstance.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

namespace Velmora {
namespace {

constexpr int UsageError = 2;
constexpr int SmallestSide = 100;
constexpr int LargestSide = 4096;

struct Paths {
    std::string DataFolder = Platform::Folders::DefaultData();
    std::optional<std::string> SettingsFile;
};

glm::ivec2 ParseSize(std::string_view text)
{
    // An unreadable side becomes 0, which the range check refuses. Without a cross, npos + 1 wraps
    // to 0 and both sides read the same text, so "500" would pass as 500x500; hence the separate
    // test for npos.
    const std::size_t cross = text.find('x');
    const glm::ivec2 size{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                          ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
    if (cross == std::string_view::npos || size != glm::clamp(size, SmallestSide, LargestSide)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
    }
    return size;
}

std::uint64_t ParseSeed(std::string_view text)
{
    if (const auto seed = ParseNumber<std::uint64_t>(text)) {
        return *seed;
    }
    throw CLI::ValidationError("--seed", "expected a whole number, not below 0");
}

std::string ParseFolder(const std::string& text)
{
    return text.empty() ? throw CLI::ValidationError("--data-dir", "expected a folder") : text;
}

void AddSharedOptions(CLI::App& parser, LaunchOptions& options, Paths& paths)
{
    const auto add = [&parser](const char* name, const char* value, const std::string& help, auto store) {
        // The handler runs inside parser.parse, so a ValidationError from ParseSize, ParseSeed or
        // ParseFolder comes out there and ends as a usage error.
        parser.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where progress is kept (default: $XDG_DATA_HOME/velmora)",
        [&paths](const std::string& text) { paths.DataFolder = ParseFolder(text); });
    add("--settings", "FILE", "The settings file (default: $XDG_CONFIG_HOME/velmora/settings.json)",
        [&paths](const std::string& text) { paths.SettingsFile = text; });
    add("--size", "WxH",
        fmt::format("The screen's logical size (default: {}x{})", Screen::DefaultSize.x, Screen::DefaultSize.y),
        [&options](const std::string& text) { options.ScreenSize = ParseSize(text); });
    add("--seed", "N", "Makes the game's chance repeat",
        [&options](const std::string& text) { options.Seed = ParseSeed(text); });
    // The desktop starts the game with the link as its only argument, or with none.
    parser.add_option("--link,link", options.Link, "A corvex:// link to open")->type_name("URL");
    parser.set_version_flag("--version", fmt::format("{} {}", Platform::Product::Name, Platform::Product::Version()));
}

std::filesystem::path SettingsFileOf(const Paths& paths)
{
    return paths.SettingsFile.value_or(Platform::Folders::DefaultSettingsFile());
}

/// A file that was asked for must exist; the usual one need not.
Platform::Settings LoadSettings(const Paths& paths)
{
    const std::filesystem::path file = SettingsFileOf(paths);
    return paths.SettingsFile || Platform::Files::Exists(file) ? Platform::Settings(file) : Platform::Settings();
}

/// The settings reader knows no event by name, so the game's own rules on them are checked here.
void CheckSettings(const Platform::Settings& settings, const Paths& paths)
{
    if (const std::optional<std::string> fault = AdjustTokens::FindFault(settings.AttributionEventTokens)) {
        throw std::runtime_error(fmt::format("{}: {}", SettingsFileOf(paths).native(), *fault));
    }
}

void RunOrHandOver(const Program& program, const LaunchOptions& options, const Paths& paths)
{
    // Settings come first, so a faulty file stops even a start that would only hand over its link.
    // These locals last until Run returns, and the instance is given up before the folders and
    // settings go.
    Platform::Settings settings = LoadSettings(paths);
    CheckSettings(settings, paths);
    Platform::Folders folders(paths.DataFolder);
    Platform::SingleInstance instance(folders.Data());
    if (instance.IsFirst()) {
        // Only the first instance does this, because a game that is already running may still be
        // writing there.
        Platform::Files::RemoveUnfinished(folders.Data());
        program.Run(options);
    } else if (const std::error_code error = instance.HandOver(options.Link)) {
        // An empty link is handed over like any other; only a set error code leads here.
        throw std::system_error(error, "the game is already running, and cannot be reached");
    } else {
        Log::Info("The game is already running with the data folder {}", folders.Data().native());
    }
}

}  // namespace

int Launch(const Program& program, int argc, char** argv)
{
    Platform::Heap::KeepFreedMemory();
    LaunchOptions options;
    Paths paths;
    CLI::App parser(program.Description, program.Name);
    AddSharedOptions(parser, options, paths);
    // AddOptions may be left empty, as the game does; Run is not tested and must be set.
    if (program.AddOptions) {
        program.AddOptions(parser, options);
    }

    try {
        parser.parse(argc, argv);
        RunOrHandOver(program, options, paths);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so this catch must stay ahead of the next
        // one, or --help and --version would end as usage errors with status 2.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", program.Name, error.what());
        return UsageError;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.Name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Velmora
