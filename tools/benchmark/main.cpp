/*
 * Reads the options, prints the reference frame's own cost, then runs the chosen sections one
 * after another on a single shared Bench. An exception from any of them ends the run with exit
 * code 1, after the rows already printed.
 */
#include "benchmark/Sections.h"
#include "benchmark/Table.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace Velmora::Benchmark {
namespace {

const std::vector<std::pair<std::string, void (*)(Bench&)>> Sections{
    {"start", MeasureStart},       {"frames", MeasureFrames}, {"cars", MeasureCars},
    {"openings", MeasureOpenings}, {"memory", MeasureMemory}, {"answers", MeasureAnswers}};

void Run(int samples, const std::vector<std::string>& chosen)
{
    Bench bench(samples);
    const Table table(fmt::format("Velmora at {}x{} with msaa {}", Bench::ScreenWidth, Bench::ScreenHeight, samples),
                      {"ms", "peak MB"});
    table.Row("the reference frame", {Figure(bench.ReferenceMs(), 2), Figure(bench.ReferenceMegabytes(), 1)});
    // The order of this list decides, not that of the command line, and a repeated name runs once:
    // "memory start memory" runs start, then memory.
    for (const auto& [name, measure] : Sections) {
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) {
            measure(bench);
        }
    }
}

}  // namespace
}  // namespace Velmora::Benchmark

int main(int argc, char** argv)
{
    using namespace Velmora::Benchmark;

    int samples = 0;
    std::vector<std::string> chosen;
    CLI::App parser("Prints what Velmora costs in time and memory, beside a reference frame. It asserts nothing.");
    parser.add_option("--msaa", samples, "The game's samples a pixel; none by default, like the reference frame");
    // For a list of pairs, IsMember checks against the first of each, so a new entry in Sections
    // is accepted here without further change.
    parser.add_option("sections", chosen, "All of them by default")->check(CLI::IsMember(Sections));
    CLI11_PARSE(parser, argc, argv);

    try {
        Run(samples, chosen);
    } catch (const std::exception& error) {
        std::cerr << "velmora-benchmark: " << error.what() << '\n';
        return 1;
    }
}
