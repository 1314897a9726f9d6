// velmora-levels: generates a level package, checks one, and shows how a level is solved.
#include "levels/check/Fairness.h"
#include "levels/check/Figures.h"
#include "levels/generate/Generator.h"
#include "levels/generate/Plan.h"
#include "levels/package/Drawing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace Velmora::Levels {
namespace {

// Prints the figures before looking at the verdicts, so they are shown for a failing package too.
// Faults are thrown ahead of misses; if there are both, the error lists just the faults.
void Check(const std::filesystem::path& file)
{
    const Report report = CheckPackage(ReadPackage(file));
    for (const std::string& figure : report.Figures) {
        fmt::print("{}\n", figure);
    }
    if (!report.Faults.empty()) {
        throw std::runtime_error(fmt::format("unfair levels:\n{}", fmt::join(report.Faults, "\n")));
    }
    if (!report.Misses.empty()) {
        throw std::runtime_error(fmt::format("aims missed:\n{}", fmt::join(report.Misses, "\n")));
    }
}

void PrintSolution(const std::string& name, const Puzzle& puzzle)
{
    const Verdict verdict = Judge(puzzle);
    // Draw writes to cells without checking bounds, so a puzzle with a structural fault is not
    // drawn. A sound one that cannot be solved fairly still is, before the error below.
    if (!Soundness::FindFault(puzzle)) {
        fmt::print("; {}\n{}", name, Draw(puzzle));
    }
    if (const auto* fault = std::get_if<std::string>(&verdict)) {
        throw std::runtime_error(fmt::format("{} is unfair: {}", name, *fault));
    }
    const auto& solution = std::get<Solution>(verdict);
    std::vector<std::string> moves;
    for (const Move& move : solution.Moves) {
        moves.push_back(fmt::format("{} {}{}", move.Car, NameOf(move.Direction), move.IsShunt() ? " (shunt)" : ""));
    }
    // The lines around the drawing start with a semicolon, which ParseDrawing skips, so the output
    // for one level can be read back as a drawing.
    fmt::print("; {} cars, {}% cover, {} free, {} waves, {} shunts\n; {}\n\n", puzzle.Cars.size(), Cover(puzzle),
               solution.FreeAtStart, solution.Waves, solution.Shunts, fmt::join(moves, ", "));
}

// Without names the file is taken for a drawing, with names for a package that is read once for
// all of them. The first unfair level throws and ends the list.
void SolveLevels(const std::filesystem::path& file, const std::vector<std::string>& names)
{
    if (names.empty()) {
        PrintSolution(file.stem(), ReadDrawing(file));
        return;
    }
    const Package package = ReadPackage(file);
    for (const std::string& name : names) {
        PrintSolution(name, package.Level(name));
    }
}

// The variables are shared by the subcommands, of which exactly one must be given. The callbacks
// hold them by reference and run during parsing, once their options have been filled in.
int Run(int argc, char** argv)
{
    std::string file;
    std::vector<std::string> names;
    GeneratorOptions options{.Classics = ClassicCount, .Bosses = BossCount};
    // The hardware count may be 0 when it is unknown, hence at least one thread.
    options.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    CLI::App app("Generates, checks and solves Velmora's levels.");
    app.require_subcommand(1);

    CLI::App* generate = app.add_subcommand("generate", "Write a package");
    generate->add_option("package", file, "The ZIP file to write")->required();
    generate->add_option("--handmade", options.HandmadeFolder, "The folder of drawn levels")
        ->required()
        ->check(CLI::ExistingDirectory);
    generate->add_option("--seed", options.Seed, "Another seed gives other levels");
    generate->add_option("--threads", options.Threads)->check(CLI::PositiveNumber);
    generate->callback([&] { WritePackage(GeneratePackage(options), file); });

    CLI::App* check = app.add_subcommand("check", "Solve every level of a package and print its figures");
    check->add_option("package", file)->required();
    check->callback([&] { Check(file); });

    CLI::App* solve = app.add_subcommand("solve", "Draw levels and list the swipes that clear them");
    solve->add_option("file", file, "A drawing, or a package")->required();
    solve->add_option("levels", names, "Levels of the package, such as classic-30 or boss-2");
    solve->callback([&] { SolveLevels(file, names); });

    // The macro returns from here on bad arguments and on a request for help; errors thrown by the
    // work in the callbacks pass on to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace Velmora::Levels

int main(int argc, char** argv)
{
    try {
        return Velmora::Levels::Run(argc, argv);
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the figures and drawings on stdout, and the exit code
        // tells scripts of the failure.
        fmt::print(stderr, "velmora-levels: {}\n", error.what());
        return 1;
    }
}
