// The command line of the content compiler.
#include "content/pipeline/Compiler.h"
#include "content/pipeline/Declarations.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Velmora::Content;

// Throws if the tree lacks the file, which main turns into a message and a failing exit code. One
// expander serves all declarations of the file.
void PrintExpanded(const std::filesystem::path& folder, const std::string& path)
{
    const SourceTree tree(folder);
    const SourceFile* file = tree.Find(path);
    if (!file) {
        throw std::runtime_error(fmt::format("there is no {} in {}", path, folder.string()));
    }
    Expander expander(tree);
    for (const Declaration& declaration : DeclarationsOf(*file, expander)) {
        const Value document = DocumentOf(*file, declaration, expander);
        // A text document is printed as it stands, since as JSON it would gain quotes and escapes.
        fmt::print("{}\n", document.IsText() ? document.As<std::string>() : document.ToJson().dump(2));
    }
}

// Faults go to stderr and alone decide the exit code. A run that finds nothing to compile succeeds
// without printing a line.
int CompileAndReport(const CompilerOptions& options)
{
    const CompilerReport report = Compile(options);
    for (const std::string& fault : report.Faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    if (report.Faults.empty() && report.Compiled > 0) {
        fmt::print("Compiled {} of {} assets\n", report.Compiled, report.Assets);
    }
    return report.Faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    CompilerOptions options{.SourceFolder = "content"};
    std::filesystem::path buildFolder = "build";
    std::string printed;

    CLI::App app("Compiles Velmora's content. docs/content.md describes the sources.");
    app.add_option("--source", options.SourceFolder, "The content folder")->capture_default_str();
    app.add_option("--build", buildFolder, "The build folder; the output goes to content/ in it")
        ->capture_default_str();
    app.add_option("--cache", options.CacheFolder, "Where expensive results are kept")
        ->envname("VELMORA_CONTENT_CACHE");
    app.add_option("--force", options.Force,
                   "Compile the sources whose path contains this text, even if they are cached");
    app.add_option("--print", printed, "Only print what this file of the content folder expands to");
    // Returns from main at once on a bad option or on --help, so the folders below are derived
    // from parsed options.
    CLI11_PARSE(app, argc, argv);

    // Derived after parsing, because --build may have replaced the default folder.
    options.OutputFolder = buildFolder / "content";
    options.WorkFolder = buildFolder / "content-work";
    // The option or its environment variable wins. The fallback lies inside the work folder, which
    // must therefore be set first.
    if (options.CacheFolder.empty()) {
        options.CacheFolder = options.WorkFolder / "cache";
    }
    // Both modes report exceptions here, as one line on stderr and a failing exit code.
    try {
        if (printed.empty()) {
            return CompileAndReport(options);
        }
        PrintExpanded(options.SourceFolder, printed);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
