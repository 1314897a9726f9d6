/*
 * Finds which cars of a level border one another, and counts how many of those pairs a palette
 * would paint the same. The cells are needed only to find the pairs; the counts work from places
 * in the file, so one list of contacts serves every palette size.
 */
#include "levels/check/Paints.h"

#include <algorithm>

namespace Velmora::Levels {
namespace {

/// The length of the stretch that two spans [a, b) and [c, d) share; 0 or less when they share none.
int Shared(int a, int b, int c, int d)
{
    return std::min(b, d) - std::max(a, c);
}

bool Touch(const CellRect& one, const CellRect& other)
{
    // Edges must meet and the spans along them overlap. Spans [0, 2) and [2, 4) share 0, so such
    // cars meet at a corner at most.
    const bool eastWest =
        (one.Right() == other.X || other.Right() == one.X) && Shared(one.Y, one.Top(), other.Y, other.Top()) > 0;
    const bool northSouth =
        (one.Top() == other.Y || other.Top() == one.Y) && Shared(one.X, one.Right(), other.X, other.Right()) > 0;
    return eastWest || northSouth;
}

}  // namespace

std::vector<Contact> ContactsOf(const Puzzle& puzzle)
{
    std::vector<Contact> contacts;
    const int count = static_cast<int>(puzzle.Cars.size());
    for (int first = 0; first < count; ++first) {
        const CellRect cells = puzzle.Cars[first].Footprint();
        for (int second = first + 1; second < count; ++second) {
            if (Touch(cells, puzzle.Cars[second].Footprint())) {
                contacts.push_back({first, second});
            }
        }
    }
    return contacts;
}

bool LookAlike(const Contact& contact, int paletteSize)
{
    // Places 1 and 9 are 8 apart, so they look alike under 4 or 8 colours but not under 5 or 6.
    return (contact.Second - contact.First) % paletteSize == 0;
}

int AlikeCount(std::span<const Contact> contacts, int paletteSize)
{
    return static_cast<int>(
        std::ranges::count_if(contacts, [=](const Contact& contact) { return LookAlike(contact, paletteSize); }));
}

int WorstAlikeCount(std::span<const Contact> contacts)
{
    int worst = 0;
    for (const int size : PaletteSizes) {
        worst = std::max(worst, AlikeCount(contacts, size));
    }
    return worst;
}

}  // namespace Velmora::Levels
