#include "levels/check/Paints.h"
#include "levels/generate/Dealing.h"
#include "levels/package/Drawing.h"

#include <gmock/gmock.h>

namespace Velmora::Levels {
namespace {

using testing::UnorderedElementsAreArray;

TEST(Paints, CarsTouchAlongAStretchOfBorderAndNotAtACorner)
{
    // The car a stands upright on the two columns at the west, its nose at the third row from the south.
    const std::pair<std::string_view, std::vector<Contact>> lots[] = {
        {"+--+\n|BB|\n|bb|\n|bb|\n|AA|\n|aa|\n|aa|\n+--+", {{0, 1}}},           // nose to tail
        {"+----+\n|AABB|\n|aabb|\n|aabb|\n+----+", {{0, 1}}},                   // side by side
        {"+----+\n|AA..|\n|aaBB|\n|aabb|\n|..bb|\n+----+", {{0, 1}}},           // side by side, a row out of step
        {"+-----+\n|..Bbb|\n|..Bbb|\n|AA...|\n|aa...|\n|aa...|\n+-----+", {}},  // corner to corner
        {"+---+\n|Bbb|\n|Bbb|\n|AA.|\n|aa.|\n|aa.|\n+---+", {{0, 1}}},          // a nose against a flank
        {"+-----+\n|AA.BB|\n|aa.bb|\n|aa.bb|\n+-----+", {}},                    // a lane apart
    };
    for (const auto& [drawing, contacts] : lots) {
        EXPECT_EQ(ContactsOf(ParseDrawing(drawing)), contacts) << drawing;
    }
}

TEST(Paints, CarsLookAlikeWhenAPaletteDealsThemOneColour)
{
    const std::vector<Contact> contacts{{0, 1}, {0, 4}, {2, 22}, {3, 11}, {0, 120}};
    const std::pair<int, int> alike[] = {{4, 4}, {5, 2}, {6, 1}, {8, 2}};
    for (const auto& [size, count] : alike) {
        EXPECT_EQ(AlikeCount(contacts, size), count) << size << " colours";
    }
    EXPECT_EQ(WorstAlikeCount(contacts), 4);
}

/// Rows of upright cars nose to tail, written row by row: under 4 and 8 colours, every column is one colour.
Puzzle StripedLot()
{
    constexpr int Columns = 8;
    constexpr int Rows = 4;
    Puzzle lot{.Width = 2 * Columns, .Height = 3 * Rows};
    for (int row = Rows - 1; row >= 0; --row) {
        for (int column = 0; column < Columns; ++column) {
            lot.Cars.push_back({CarType::Car2_3, Orientation::North, {2 * column, 3 * row}});
        }
    }
    return lot;
}

TEST(Paints, DealingPaintsACarApartFromEveryCarItTouches)
{
    const Puzzle striped = StripedLot();
    ASSERT_EQ(AlikeCount(ContactsOf(striped), 4), 24);
    for (const Drop drop : {Drop::Sweep, Drop::FromCentre}) {
        Puzzle dealt = striped;
        Dice dice{1};
        DealPaints(dealt, drop, dice);
        EXPECT_THAT(dealt.Cars, UnorderedElementsAreArray(striped.Cars));
        EXPECT_EQ(WorstAlikeCount(ContactsOf(dealt)), 0) << Draw(dealt);
        if (drop == Drop::Sweep) {
            // Still far rows first: no car drops more than nine turns, 0.36 s, early or late.
            for (std::size_t place = 0; place < dealt.Cars.size(); ++place) {
                const auto was = std::ranges::find(striped.Cars, dealt.Cars[place]) - striped.Cars.begin();
                EXPECT_LE(std::abs(static_cast<int>(place) - static_cast<int>(was)), 9) << "place " << place;
            }
        }
    }
}

}  // namespace
}  // namespace Velmora::Levels
