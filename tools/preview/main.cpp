// The command line of the content preview.
#include "platform/storage/Files.h"
#include "preview/Previewer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace Velmora;
using namespace Velmora::Preview;

/// What cannot be shown is reported and passed over, since a folder may hold dialogs beside its models.
std::vector<Tile> ShowAll(const PreviewOptions& options, const std::vector<std::string>& prefixes)
{
    // Find runs outside the try, so a prefix that matches nothing ends the whole run, while an
    // asset that Show refuses costs only its own tiles. Prefixes that overlap show their shared
    // assets once for each prefix.
    Previewer previewer(options);
    std::vector<Tile> tiles;
    for (const std::string& prefix : prefixes) {
        for (const std::string& address : previewer.Find(prefix)) {
            try {
                const std::vector<Tile> shown = previewer.Show(address);
                // The first tile's facts speak for all views of the asset. Calling front() relies
                // on Show throwing, and not returning an empty list, when there is nothing to
                // show.
                fmt::print("{}: {}\n", address, shown.front().Facts);
                tiles.insert(tiles.end(), shown.begin(), shown.end());
            } catch (const std::runtime_error& error) {
                // Only runtime errors are passed over; an exception of another kind leaves this
                // function and ends the run in main.
                fmt::print(stderr, "{}: {}\n", address, error.what());
            }
        }
    }
    if (tiles.empty()) {
        throw std::runtime_error("there is nothing to show");
    }
    return tiles;
}

}  // namespace

int main(int argc, char** argv)
{
    PreviewOptions options;
    std::filesystem::path output;
    std::vector<std::string> prefixes;
    std::string background = "#cfd8dc";
    int columns = 6;

    CLI::App app("Draws a contact sheet of Velmora's compiled models, templates, pictures and sounds.");
    // This must come before the options are added, because each one copies these defaults when it
    // is created. The help then prints the values that the variables hold at this point.
    app.option_defaults()->always_capture_default();
    app.add_option("sheet", output, "The PNG file to write")->required();
    app.add_option("addresses", prefixes, "Addresses, or their beginnings, such as a folder")->required();
    app.add_option("--yaw", options.Yaw, "Where the camera looks: 0 is north, and 150 shows the front of a car");
    app.add_option("--pitch", options.Pitch, "How far the camera looks down");
    app.add_option("--views", options.Views, "Tiles for each solid, from all round or through the clip")
        ->check(CLI::Range(1, 24));
    app.add_option("--clip", options.Clip, "Pose templates by their clip of this name");
    app.add_flag("--blend", options.Blend, "Apply every blend shape in full");
    app.add_option("--seconds", options.ParticleSeconds, "How long particles run first");
    app.add_option("--size", options.TileSize, "The side of a tile, in pixels")->check(CLI::Range(64, 2048));
    app.add_option("--columns", columns, "Tiles in a row")->check(CLI::Range(1, 32));
    app.add_option("--background", background, "The colour behind each tile");
    app.add_option("--wav", options.WavFolder, "Also save the sounds in this folder");
    // On a parse error, and also for --help, this macro returns from main with the parser's own
    // exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        // All the tiles are made before the file is touched, so a run that fails to show anything
        // leaves an earlier sheet as it was.
        const Platform::Bitmap sheet =
            MakeContactSheet(ShowAll(options, prefixes), options.TileSize, columns, background);
        // Write reports failure by its result, so it is turned into an exception here and ends in
        // the same message and exit code as the others.
        if (const auto error = Platform::Files::Write(std::filesystem::absolute(output), sheet.EncodePng())) {
            throw std::system_error(error, output.string());
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
