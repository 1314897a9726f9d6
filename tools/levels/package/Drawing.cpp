/*
 * Writes a puzzle as a framed text picture and reads such pictures back. Both directions address
 * the text by lot cells through Sheet and share Symbol, which marks a car's front with capitals,
 * so what Draw writes is what TakeCar looks for. Parsing collects the lines, checks the frame,
 * reads the walls from it and then takes the contents cell by cell. Grandmas do not appear in the
 * picture but as lines of corners.
 */
#include "levels/package/Drawing.h"

#include "levels/solve/Lot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace Velmora::Levels {
namespace {

constexpr char Empty = '.';
constexpr char Obstacle = '*';
constexpr char Wall = '#';
constexpr std::string_view GrandmaWord = "grandma";

/// The lines of a drawing, frame included, addressed by the lot's cells.
struct Sheet {
    std::vector<std::string> Lines;

    char& operator[](IVec2 cell) { return Lines[Lines.size() - 2 - cell.Y][cell.X + 1]; }
};

// Cells in reading order, the north row first and each from west to east. ParseDrawing relies on
// it to meet a car at its north-west cell.
std::vector<IVec2> CellsOf(const CellRect& block)
{
    std::vector<IVec2> cells;
    for (int y = block.Top() - 1; y >= block.Y; --y) {
        for (int x = block.X; x < block.Right(); ++x) {
            cells.push_back({x, y});
        }
    }
    return cells;
}

char Symbol(const CarData& car, IVec2 cell, char letter)
{
    // Moved back by one cell, the footprint uncovers just the front. A car 2 wide and 3 long that
    // faces north is drawn as AA, aa, aa.
    const bool isFront = !Shifted(car.Footprint(), car.Orientaion, -1).Contains(cell);
    return static_cast<char>(isFront ? std::toupper(letter) : letter);
}

/// The next letter, going round the alphabet, that no neighbour has.
char FreeLetter(Sheet& sheet, const CarData& car, char letter)
{
    const auto isTaken = [&](IVec2 cell) { return std::tolower(sheet[cell]) == letter; };
    do {
        // TakeCar measures a car by its run of equal letters, so touching cars that share a letter
        // would merge into one block.
        letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
    } while (std::ranges::any_of(CellsOf(car.Footprint().Grown(1)), isTaken));
    return letter;
}

/// Reads the car whose north-west cell this is, and rubs it out.
CarData TakeCar(Sheet& sheet, IVec2 corner)
{
    const auto letter = static_cast<char>(std::tolower(sheet[corner]));
    CellRect block{corner.X, corner.Y, 1, 1};
    // The row and the column both end at the frame at the latest, since ParseDrawing has made sure
    // that it holds no letters.
    while (std::tolower(sheet[{block.Right(), corner.Y}]) == letter) {
        ++block.Width;
    }
    while (std::tolower(sheet[{corner.X, block.Y - 1}]) == letter) {
        --block.Y;
        ++block.Height;
    }
    const std::vector<IVec2> cells = CellsOf(block);
    // The capitals decide which way the car faces. Comparing the footprint rules out facings
    // across the block and blocks of another width.
    for (const Orientation facing : WallData::Sides) {
        const CarData car{CarTypeExtension::OfLength(std::max(block.Width, block.Height)), facing, {block.X, block.Y}};
        const auto isDrawn = [&](IVec2 cell) { return sheet[cell] == Symbol(car, cell, letter); };
        if (car.Footprint() == block && std::ranges::all_of(cells, isDrawn)) {
            // Rubbed out, so that the scan in ParseDrawing does not take the car's other cells for
            // more cars.
            std::ranges::for_each(cells, [&](IVec2 cell) { sheet[cell] = Empty; });
            return car;
        }
    }
    throw std::runtime_error(fmt::format("'{}' at {} is no car", letter, corner.ToString()));
}

void ReadWalls(Sheet& sheet, Puzzle& puzzle)
{
    for (const Orientation side : WallData::Sides) {
        std::vector<WallSegment>& runs = puzzle.Wall.On(side);
        for (int along = 0; along < puzzle.SideLength(side); ++along) {
            if (sheet[WallCell(puzzle, side, along)] != Wall) {
                continue;
            }
            if (runs.empty() || runs.back().End != along) {
                // A new run starts empty and grows below; End is the first place after it. Walls
                // at 2, 3 and 6 become {2, 4} and {6, 7}.
                runs.push_back({along, along});
            }
            ++runs.back().End;
        }
    }
}

GrandmaData ReadPath(const std::string& corners)
{
    GrandmaData grandma;
    std::istringstream words(corners);
    // Skipping spaces first lets the end be noticed after trailing blanks too. A line without
    // corners gives an empty path.
    while (!(words >> std::ws).eof()) {
        IVec2& corner = grandma.PathPoints.emplace_back();
        if (char comma = 0; !(words >> corner.X >> comma >> corner.Y) || comma != ',') {
            throw std::runtime_error("a grandma's corners are written as x,y");
        }
    }
    return grandma;
}

}  // namespace

std::string Draw(const Puzzle& puzzle)
{
    Sheet sheet{{puzzle.Height + 2u, '|' + std::string(puzzle.Width, Empty) + '|'}};
    sheet.Lines.front() = sheet.Lines.back() = '+' + std::string(puzzle.Width, '-') + '+';
    // FreeLetter moves on before it tries, so the first car gets an 'a'.
    char letter = 'z';
    for (const CarData& car : puzzle.Cars) {
        letter = FreeLetter(sheet, car, letter);
        for (const IVec2 cell : CellsOf(car.Footprint())) {
            sheet[cell] = Symbol(car, cell, letter);
        }
    }
    for (const IVec2 cell : puzzle.Obstacles) {
        sheet[cell] = Obstacle;
    }
    for (const auto [side, along] : puzzle.Wall.Pieces()) {
        sheet[WallCell(puzzle, side, along)] = Wall;
    }
    // These lines must come last, because Sheet finds its rows by counting from the end.
    for (const GrandmaData& grandma : puzzle.Grandmas) {
        std::string& line = sheet.Lines.emplace_back(GrandmaWord);
        for (const IVec2 corner : grandma.PathPoints) {
            line += fmt::format(" {},{}", corner.X, corner.Y);
        }
    }
    return fmt::format("{}\n", fmt::join(sheet.Lines, "\n"));
}

Puzzle ParseDrawing(std::string_view text)
{
    Puzzle puzzle;
    Sheet sheet;
    std::istringstream lines{std::string(text)};
    // Skips blank lines and indentation, but spaces at the end of a line count towards its width.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (line.starts_with(GrandmaWord)) {
            puzzle.Grandmas.push_back(ReadPath(line.substr(GrandmaWord.size())));
        } else if (!line.starts_with(';')) {
            sheet.Lines.push_back(line);
        }
    }
    const auto isRagged = [&](const std::string& line) {
        return line.size() != sheet.Lines[0].size() || line.size() < 3;
    };
    // The count is tested first, so isRagged can rely on a first line. The smallest drawing is 3
    // by 3, a single cell in its frame.
    if (sheet.Lines.size() < 3 || std::ranges::any_of(sheet.Lines, isRagged)) {
        throw std::runtime_error("the drawing is no framed rectangle");
    }
    puzzle.Width = static_cast<int>(sheet.Lines[0].size()) - 2;
    puzzle.Height = static_cast<int>(sheet.Lines.size()) - 2;
    // This has to come before any car is read, as the frame is what stops TakeCar at the edge.
    for (const IVec2 cell : CellsOf(puzzle.Cells().Grown(1))) {
        if (!puzzle.Cells().Contains(cell) && std::string_view("#+-|").find(sheet[cell]) == std::string_view::npos) {
            throw std::runtime_error(fmt::format("the frame is broken at {}", cell.ToString()));
        }
    }
    ReadWalls(sheet, puzzle);
    for (const IVec2 cell : CellsOf(puzzle.Cells())) {
        if (sheet[cell] == Obstacle) {
            puzzle.Obstacles.push_back(cell);
        } else if (std::isalpha(static_cast<unsigned char>(sheet[cell]))) {
            // Cars are numbered by their north-west cells in reading order, which need not be the
            // order they had when drawn.
            puzzle.Cars.push_back(TakeCar(sheet, cell));
        } else if (sheet[cell] != Empty) {
            throw std::runtime_error(fmt::format("'{}' at {} means nothing", sheet[cell], cell.ToString()));
        }
    }
    return puzzle;
}

Puzzle ReadDrawing(const std::filesystem::path& file)
{
    std::ostringstream text;
    // Copying no characters at all sets the stream's fail bit, so an empty file is reported just
    // like a missing one.
    if (!(text << std::ifstream(file).rdbuf())) {
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    }
    try {
        return ParseDrawing(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace Velmora::Levels
