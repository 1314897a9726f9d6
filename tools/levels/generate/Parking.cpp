/*
 * Packs an area with cars under the symmetry the plan asks for. An Attendant first lays the plan's
 * pattern, then scans the cells from the south-west and fills what is left. The pattern methods
 * only propose bays and may reach past the area or over taken cells. Park turns down what does not
 * fit, takes the bay with its images and puts cars in them. Bays left empty on purpose stay taken,
 * so the later scan does not fill them again.
 */
#include "levels/generate/Parking.h"

#include <algorithm>

namespace Velmora::Levels {
namespace {

constexpr int Wide = CarTypeExtension::Width;
constexpr int Shortest = CarTypeExtension::MinLength;

bool IsUpright(const CellRect& bay)
{
    return bay.Height > bay.Width;
}

CellRect Bay(int x, int y, int length, bool isUpright)
{
    return isUpright ? CellRect{x, y, Wide, length} : CellRect{x, y, length, Wide};
}

/// Cuts a strip off one side of an area.
CellRect CutStrip(CellRect& area, Orientation side, int depth)
{
    // North and south strips span the area's width, so their depth is a height. South and west
    // strips start at the old origin and the area moves up behind them; for north and east the
    // area stays and the strip moves past it. Cutting 3 off the north of {0, 0, 6, 10} returns {0,
    // 7, 6, 3} and leaves {0, 0, 6, 7}. The depth is not checked, so callers must keep it within
    // the area.
    const bool isAcross = OrientationExtensions::IsVertical(side);
    CellRect strip = area;
    (isAcross ? strip.Height : strip.Width) = depth;
    int& rest = isAcross ? area.Height : area.Width;
    rest -= depth;
    if (side == Orientation::North || side == Orientation::East) {
        (isAcross ? strip.Y : strip.X) += rest;
    } else {
        (isAcross ? area.Y : area.X) += depth;
    }
    return strip;
}

class Attendant {
public:
    Attendant(const CellRect& area, const Plan& plan, Dice& dice) : _area(area), _plan(plan), _dice(dice)
    {
        // Shunts need room to happen in.
        _slack = plan.Shunts.InAll > 0 ? dice.Roll(10, 35) : dice.Roll(0, 12);
        // In percent: a pattern has all its cars facing outwards half the time, and all facing
        // inwards a quarter of the time.
        _facesOutwards = plan.Layout == Pattern::Jumble ? 60 : dice.Pick(std::array{100, 100, 85, 0});
    }

    std::vector<CarData> Run()
    {
        LayPattern();
        for (int y = _area.Y; y < _area.Top(); ++y) {
            for (int x = _area.X; x < _area.Right(); ++x) {
                FillGap(x, y);
            }
        }
        // This gives the cars away, so an attendant can run once.
        return std::move(_cars);
    }

private:
    // The order of sides tells the strip patterns apart: opposite sides in pairs close into rings,
    // while going round makes a spiral. A jumble lays nothing here and leaves the whole area to
    // FillGap.
    void LayPattern()
    {
        using enum Orientation;
        switch (_plan.Layout) {
        case Pattern::Jumble:
            return;
        case Pattern::Rows:
            return LayStrips({North, South}, 55);
        case Pattern::Rings:
            return LayStrips({North, South, West, East}, 30);
        case Pattern::Spiral:
            return LayStrips({North, East, South, West}, 25);
        case Pattern::Weave:
            return LayWeave();
        case Pattern::Pinwheels:
            return LayPinwheels();
        case Pattern::Herringbone:
            return LayHerringbone();
        }
    }

    /// Peels strips off the sides in turn: a rank of bays, or now and then a queue of cars nose to tail.
    void LayStrips(std::initializer_list<Orientation> sides, int queueChance)
    {
        CellRect rest = _area;
        // The loop has no condition of its own; it ends when the rest is too narrow for the
        // shortest car. That test comes before each strip, because LengthFor needs room for at
        // least one car. Remembering the last strip keeps two queues from following each other.
        for (bool wasQueue = _dice.Chance(50);;) {
            for (const Orientation side : sides) {
                const bool isAcross = OrientationExtensions::IsVertical(side);
                const int room = isAcross ? rest.Height : rest.Width;
                if (std::min(rest.Width, rest.Height) < Shortest) {
                    return;
                }
                wasQueue = !wasQueue && _dice.Chance(queueChance);
                const CellRect strip = CutStrip(rest, side, wasQueue ? Wide : LengthFor(room));
                wasQueue ? LayQueue(strip, !isAcross) : LayRank(strip, isAcross);
            }
        }
    }

    /// Cars side by side, as long as the block is deep.
    void LayRank(const CellRect& block, bool isUpright)
    {
        const int span = isUpright ? block.Width : block.Height;
        // Cells that do not divide by Wide leave one gap, put before a random car or after the
        // last. If Wide is 2, a span of 7 and a roll of 1 give 2, so cars start at 0, 3 and 5.
        // With no remainder the value is the span itself, which the loop never reaches.
        const int carBeforeGap = span % Wide == 0 ? span : _dice.Roll(0, span / Wide) * Wide;
        for (int at = 0; at + Wide <= span; at += Wide) {
            at += at == carBeforeGap;
            Park(isUpright ? Bay(block.X + at, block.Y, block.Height, true)
                           : Bay(block.X, block.Y + at, block.Width, false));
        }
    }

    void LayQueue(CellRect strip, bool isUpright)
    {
        // A reference, so it shrinks with each car that CutStrip takes off the strip.
        const int& room = isUpright ? strip.Height : strip.Width;
        while (room >= Shortest) {
            Park(CutStrip(strip, isUpright ? Orientation::South : Orientation::West, LengthFor(room)));
        }
    }

    /// Calls `lay` with each square, and whether it is a dark one, of a chessboard in the middle of the area.
    template <class Lay>
    void ForEachTile(int size, Lay lay)
    {
        // The first tile starts before the area's edge, so that the cars of a cut-off tile that
        // still fit inside are parked too.
        const int west = _area.X + Margin(_area.Width, size);
        const int south = _area.Y + Margin(_area.Height, size);
        for (int y = south; y < _area.Top(); y += size) {
            for (int x = west; x < _area.Right(); x += size) {
                lay(CellRect{x, y, size, size}, ((x - west) / size + (y - south) / size) % 2 == 0);
            }
        }
    }

    /// Where the first tile starts; outside the area if a strip of a single cell would be left beside it.
    int Margin(int span, int size)
    {
        const int spare = span % size;
        // A remainder just right for a car's width or shortest length is kept whole on one side;
        // others are halved. A span of 16 with tiles of 6 leaves 4, and if that is neither, tiles
        // start at -4 and whole ones cover 2 to 14.
        return spare == Wide || spare == Shortest ? spare * _dice.Roll(0, 1) - size : spare / 2 - size;
    }

    void LayWeave()
    {
        const int length = std::min(4, _plan.LongestCar);
        const bool isDarkUpright = _dice.Chance(50);
        ForEachTile(length, [&](const CellRect& tile, bool isDark) { LayRank(tile, isDark == isDarkUpright); });
    }

    /// Four cars chasing one another round a hole.
    void LayPinwheels()
    {
        const int length = _dice.Roll(Shortest, _plan.LongestCar);
        const bool alternates = _dice.Chance(50);
        // Two blades, along the south and east sides, and their half-turn images make the ring,
        // round a hole of length - Wide cells a side. Mirroring the dark tiles makes neighbours
        // turn opposite ways.
        ForEachTile(length + Wide, [&](const CellRect& tile, bool isDark) {
            for (const CellRect& blade :
                 {Bay(tile.X, tile.Y, length, false), Bay(tile.X + length, tile.Y, length, true)}) {
                const CellRect turned = Flipped(blade, {alternates && isDark, false}, tile);
                for (const CellRect& image : ImagesOf(turned, Symmetry::HalfTurn, tile)) {
                    Park(image);
                }
            }
        });
    }

    void LayHerringbone()
    {
        const int length = _dice.Roll(Shortest, _plan.LongestCar);
        const Flip flip{_dice.Chance(50), false};
        const int shiftX = _area.X + _dice.Roll(0, 2 * length);
        const int shiftY = _area.Y + _dice.Roll(0, 1);
        const int reach = (_area.Width + _area.Height) / Wide;
        // A step moves a pair of cars, one lying and one upright, along the diagonal; a band moves
        // it length cells east and south, right under the upright car before it. The ranges
        // overshoot the area, and Park drops what lies outside.
        for (int band = -reach / length - 1; band <= reach / length + 1; ++band) {
            for (int step = -length; step <= reach; ++step) {
                const int x = shiftX + step * Wide + band * length;
                const int y = shiftY + step * Wide - band * length;
                Park(Flipped(Bay(x, y, length, false), flip, _area));
                Park(Flipped(Bay(x + length, y + Wide - length, length, true), flip, _area));
            }
        }
    }

    /// A length that fits, and if possible leaves nothing or enough for another car.
    int LengthFor(int room)
    {
        constexpr int Tries = 3;
        int length = 0;
        // Rolls again while the remainder is too short for a car. With a shortest car of 3 and a
        // room of 7, a 5 leaves 2 and is rolled again, but a 4 leaves 3 and stands. After the last
        // try any length is accepted. The room must hold the shortest car.
        for (int i = 0; i < Tries && (length == 0 || (room > length && room < length + Shortest)); ++i) {
            length = _dice.Roll(Shortest, std::min(room, _plan.LongestCar));
        }
        return length;
    }

    /// Parks a car with its south-west corner on the cell, favouring those that leave no sliver beside them.
    void FillGap(int x, int y)
    {
        struct Choice {
            CellRect Cells;
            int Weight;
        };
        constexpr std::array ShortMix{5, 3, 1};
        constexpr std::array LongMix{3, 4, 3};
        constexpr int SnugBonus = 6;
        // Both orientations cover this square, so if it is blocked no bay can start here.
        if (!IsFree({x, y, Wide, Wide})) {
            return;
        }
        std::vector<Choice> choices;
        for (int length = Shortest; length <= _plan.LongestCar; ++length) {
            for (const CellRect& bay : {Bay(x, y, length, true), Bay(x, y, length, false)}) {
                if (CanPark(bay)) {
                    // A sliver is a free cell beside the corner with less than a car's width free
                    // from there on. Under ShortMix the shortest car weighs 5 * 6 * 6 = 180
                    // without slivers, 30 with one and 5 with two.
                    const bool sliverEast = IsFree({bay.Right(), y, 1, 1}) && !IsFree({bay.Right(), y, Wide, 1});
                    const bool sliverNorth = IsFree({x, bay.Top(), 1, 1}) && !IsFree({x, bay.Top(), 1, Wide});
                    const int weight = (_plan.FavoursLongCars ? LongMix : ShortMix)[length - Shortest];
                    choices.push_back({bay, weight * (sliverEast ? 1 : SnugBonus) * (sliverNorth ? 1 : SnugBonus)});
                }
            }
        }
        if (!choices.empty()) {
            Park(_dice.PickWeighted(choices).Cells);
        }
    }

    bool IsFree(const CellRect& cells) const { return _area.Contains(cells) && _taken.IsFree(cells); }

    // An image may coincide with the bay but not partly cover it. In a mirrored area 7 wide, a bay
    // 2 wide at x = 2 has its image at 3 and is refused, while one 3 wide at 2 is its own image.
    // Comparing with the bay alone is enough, as each set of flips is closed under combination.
    bool CanPark(const CellRect& bay) const
    {
        return std::ranges::all_of(FlipsOf(_plan.Balance), [&](Flip flip) {
            const CellRect image = Flipped(bay, flip, _area);
            return IsFree(image) && (image == bay || !image.Overlaps(bay));
        });
    }

    /// Takes a bay and its images if all are free. With slack, a bay may hold a shorter car, or none.
    void Park(const CellRect& bay)
    {
        if (!CanPark(bay)) {
            return;
        }
        const std::vector<CellRect> bays = ImagesOf(bay, _plan.Balance, _area);
        for (const CellRect& image : bays) {
            _taken.Flip(image);
        }
        if (_dice.Chance(_slack / 5)) {
            return;
        }
        CellRect car = bay;
        // A bay that is its own image must not shrink: cut at one end, it would no longer match
        // its image, and the two cars would overlap.
        const bool canShrink =
            std::max(bay.Width, bay.Height) > Shortest && bays.size() == FlipsOf(_plan.Balance).size();
        if (canShrink && _dice.Chance(_slack)) {
            using enum Orientation;
            CutStrip(car, _dice.Pick(IsUpright(bay) ? std::array{North, South} : std::array{East, West}), 1);
        }
        // Rolled once for all images, so that they face alike.
        const bool facesOutwards = _dice.Chance(_facesOutwards);
        for (const CellRect& image : ImagesOf(car, _plan.Balance, _area)) {
            const Orientation outwards = Outwards(image);
            _cars.push_back({CarTypeExtension::OfLength(std::max(image.Width, image.Height)),
                             facesOutwards ? outwards : Opposite(outwards),
                             {image.X, image.Y}});
        }
    }

    Orientation Outwards(const CellRect& car) const
    {
        // A car can only face along its length, so just the two sides ahead and behind are
        // compared. Ties go south and east.
        if (IsUpright(car)) {
            return car.Y - _area.Y > _area.Top() - car.Top() ? Orientation::North : Orientation::South;
        }
        return car.X - _area.X >= _area.Right() - car.Right() ? Orientation::East : Orientation::West;
    }

    CellRect _area;
    const Plan& _plan;
    Dice& _dice;
    /// Both in percent of the cars.
    int _slack = 0;
    int _facesOutwards = 0;
    // Holds whole bays, including empty ones and the cell a shortened car leaves, so it covers
    // more than the cars do.
    CellBits _taken;
    std::vector<CarData> _cars;
};

}  // namespace

// Images that coincide are returned once, which keeps Park from flipping the same cells twice or
// adding a car on top of itself.
std::vector<CellRect> ImagesOf(const CellRect& cells, Symmetry symmetry, const CellRect& area)
{
    std::vector<CellRect> images;
    for (const Flip flip : FlipsOf(symmetry)) {
        const CellRect image = Flipped(cells, flip, area);
        if (std::ranges::find(images, image) == images.end()) {
            images.push_back(image);
        }
    }
    return images;
}

std::vector<CarData> ParkCars(const CellRect& area, const Plan& plan, Dice& dice)
{
    return Attendant(area, plan, dice).Run();
}

}  // namespace Velmora::Levels
