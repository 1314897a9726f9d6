#include "levels/generate/Plan.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Levels {
namespace {

/// The classic level, counted from 1, in which each thing is first met. After the tutorial's three levels each brings
/// one thing, the grandma, who can make a level fail, last of all; then comes the first boss.
namespace Debut {
constexpr int Walls = 4;
constexpr int LongCar = 5;
constexpr int Obstacles = 6;
constexpr int LongestCar = 7;
constexpr int Shunt = 8;
constexpr int Grandma = 9;
constexpr int SecondGrandma = 35;
constexpr std::array All{Walls, LongCar, Obstacles, LongestCar, Shunt, Grandma, SecondGrandma};
}  // namespace Debut

/// Before the first boss no lot holds more than twice the cars of the tutorial's last. The last lot before it is the
/// largest yet, and the boss holds at most twice as many.
constexpr int MostCarsBeforeBoss = 14;
constexpr int LeastCarsBeforeBoss = 12;
/// From there the first bosses grow a few cars at a time, to the size of those after them.
constexpr int GrowingBosses = 6;
constexpr int FirstBossCars = 24;
constexpr int BossGrowth = 7;
constexpr int BossCarsSpread = 3;
/// Lots of long cars, as bosses have, hold about one car in so many cells.
constexpr int BossCellsPerCar = 8;

/// The size that the hardest lots have reached by a level.
struct Milestone {
    int Level;
    int Width;
    int Height;
};

constexpr Milestone ClassicSizes[] = {{4, 7, 8},     {10, 8, 12},   {20, 9, 12},  {40, 11, 14},
                                      {100, 12, 16}, {200, 13, 17}, {300, 14, 18}};
constexpr Milestone BossSizes[] = {{1, 16, 20}, {4, 19, 23}, {10, 22, 26}, {15, 24, 28}};
constexpr IVec2 SmallestClassic{6, 8};

/// The effort of the five levels between two bosses: rest, climb, peak, rest, warm up.
constexpr std::array Rhythm{15, 55, 90, 30, 65};
constexpr int EffortJitter = 10;
constexpr int DebutEffort = 45;
/// Until this classic level, every level of the rhythm planned this hard needs a shunt, so that one comes every few
/// levels; later, shunts are a matter of chance.
constexpr int ShuntBeatEnd = 30;
constexpr int ShuntBeatEffort = 65;

struct Look {
    Pattern Layout;
    Symmetry Balance;
    int Weight;
    /// It needs a lot this wide to be recognised.
    int MinWidth;
};

constexpr Look Looks[] = {
    {Pattern::Jumble, Symmetry::None, 22, 0},      {Pattern::Jumble, Symmetry::HalfTurn, 14, 0},
    {Pattern::Jumble, Symmetry::Mirror, 12, 8},    {Pattern::Jumble, Symmetry::Kaleidoscope, 6, 11},
    {Pattern::Rows, Symmetry::None, 12, 0},        {Pattern::Rows, Symmetry::Mirror, 4, 10},
    {Pattern::Rings, Symmetry::Mirror, 6, 10},     {Pattern::Spiral, Symmetry::HalfTurn, 8, 9},
    {Pattern::Weave, Symmetry::None, 5, 12},       {Pattern::Pinwheels, Symmetry::HalfTurn, 5, 10},
    {Pattern::Herringbone, Symmetry::None, 6, 10},
};

/// `percent` of the way from one number to the other, rounded.
int Between(int from, int to, int percent)
{
    return (from * (100 - percent) + to * percent + 50) / 100;
}

IVec2 LargestSize(std::span<const Milestone> milestones, int level)
{
    const auto next = std::ranges::upper_bound(milestones, level, {}, &Milestone::Level);
    if (next == milestones.begin() || next == milestones.end()) {
        const Milestone& nearest = next == milestones.begin() ? milestones.front() : milestones.back();
        return {nearest.Width, nearest.Height};
    }
    const Milestone& last = *(next - 1);
    const int percent = 100 * (level - last.Level) / (next->Level - last.Level);
    return {Between(last.Width, next->Width, percent), Between(last.Height, next->Height, percent)};
}

void ChooseSize(Plan& plan, IVec2 smallest, IVec2 largest, int percent, Dice& dice)
{
    const auto side = [&](int low, int high) {
        return std::clamp(Between(low, high, percent) + dice.Roll(-1, 1), low, high);
    };
    plan.Width = side(smallest.X, largest.X);
    plan.Height = std::max(side(smallest.Y, largest.Y), plan.Width + 1);
}

/// A boss lot of the size that holds so many cars. Phones are tall, and their screens fit a lot by its width, so it is
/// narrower than the later ones, and its cars look larger.
void ChooseSizeFor(Plan& plan, int cars, Dice& dice)
{
    constexpr double WidthToHeight = 0.65;
    const int cells = cars * BossCellsPerCar;
    plan.Width = static_cast<int>(std::lround(std::sqrt(cells * WidthToHeight))) + dice.Roll(-1, 1);
    plan.Height = std::max((cells + plan.Width / 2) / plan.Width, plan.Width + 1);
}

void ChooseLook(Plan& plan, Dice& dice)
{
    Look look = Looks[0];
    do {
        look = dice.PickWeighted(Looks);
    } while (look.MinWidth > plan.Width);
    plan.Layout = look.Layout;
    plan.Balance = look.Balance;
}

/// Adds what a player who has reached that classic level already knows. A boss brings nothing new.
void ChooseHazards(Plan& plan, int level, bool isBoss, Dice& dice)
{
    constexpr int GrandmaChance = 20;
    constexpr int SecondGrandmaChance = 18;
    constexpr int ObstacleChance = 55;
    constexpr int CellsPerObstacle = 45;
    constexpr int ShuntEffort = 50;
    constexpr int ShuntChance = 75;
    constexpr int LongChainChance = 30;
    const auto isDebutOf = [&](int debut) { return !isBoss && level == debut; };

    plan.LongestCar = CarTypeExtension::MinLength + (level >= Debut::LongCar) + (level >= Debut::LongestCar);
    if (level >= Debut::Walls) {
        plan.Walls = Between(25, 70, plan.Effort);
    }
    if (isDebutOf(Debut::Obstacles) || (level > Debut::Obstacles && dice.Chance(ObstacleChance))) {
        plan.Obstacles = dice.Roll(2, 2 + plan.Width * plan.Height / CellsPerObstacle);
    }
    if (isDebutOf(Debut::Grandma) || isDebutOf(Debut::SecondGrandma)) {
        plan.Grandmas = level == Debut::Grandma ? 1 : 2;
    } else if (level > Debut::Grandma && !plan.IsDebut && dice.Chance(GrandmaChance)) {
        plan.Grandmas = 1 + (level > Debut::SecondGrandma && plan.Width >= 10 && dice.Chance(SecondGrandmaChance));
    }
    if (isDebutOf(Debut::Shunt)) {
        plan.Shunts = {1, 1};
    } else if (level > Debut::Shunt && !plan.IsDebut && plan.Effort >= ShuntEffort &&
               dice.Chance(std::min(level + 10, ShuntChance))) {
        // Seldom and a single shunt at first; in the hardest late levels up to four, and three in a row.
        const int experience = (level >= 40) + (level >= 120) + (level >= 400);
        const int shunts = 1 + Between(0, experience, 2 * (plan.Effort - ShuntEffort));
        plan.Shunts = {std::min(shunts, dice.Chance(LongChainChance) ? MaxShuntsInARow : 2), shunts};
    }
}

Plan PlanClassic(int index, Dice& dice)
{
    const int level = index + 1;
    const int beat = Rhythm[index % Rhythm.size()];
    Plan plan;
    plan.IsDebut = std::ranges::count(Debut::All, level) > 0;
    plan.Effort = plan.IsDebut ? DebutEffort : beat + dice.Roll(-EffortJitter, EffortJitter);
    // So many classic levels come before the first boss.
    if (level <= BossBegin) {
        plan.MostCars = MostCarsBeforeBoss;
    }
    if (level == BossBegin) {
        plan.LeastCars = LeastCarsBeforeBoss;
    }
    const int size = level == BossBegin ? 100 : Between(35, 105, plan.Effort);
    ChooseSize(plan, SmallestClassic, LargestSize(ClassicSizes, level), size, dice);
    ChooseHazards(plan, level, false, dice);
    if (level > Debut::Shunt && level < ShuntBeatEnd && beat >= ShuntBeatEffort && !plan.IsDebut &&
        plan.Shunts.InAll == 0) {
        plan.Shunts = {1, 1};
    }
    return plan;
}

Plan PlanBoss(int index, Dice& dice)
{
    Plan plan;
    // The first is new only for its size.
    plan.IsDebut = index == 0;
    plan.Effort = std::min(dice.Roll(35, 80), 20 + 5 * index);
    if (index < GrowingBosses) {
        plan.MostCars = FirstBossCars + index * BossGrowth;
        plan.LeastCars = plan.MostCars - BossCarsSpread;
        ChooseSizeFor(plan, (plan.LeastCars + plan.MostCars) / 2, dice);
    } else {
        // Then they grow steadily for a while, and after that most are middling and a few are huge.
        const int upTo = dice.Roll(40, 140);
        const int size = index < BossSizes[2].Level ? 80 : dice.Roll(0, upTo);
        ChooseSize(plan, {BossSizes[0].Width, BossSizes[0].Height}, LargestSize(BossSizes, index + 1), size, dice);
    }
    ChooseHazards(plan, BossBegin + index * BossInterval, true, dice);
    // Among sixty cars, a longer chain of shunts is a chore to find.
    plan.Shunts.InARow = std::min(plan.Shunts.InARow, 2);
    return plan;
}

}  // namespace

std::span<const Flip> FlipsOf(Symmetry symmetry)
{
    static constexpr Flip All[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    static constexpr Flip HalfTurn[] = {{false, false}, {true, true}};
    switch (symmetry) {
    case Symmetry::None:
        return std::span(All).first(1);
    case Symmetry::Mirror:
        return std::span(All).first(2);
    case Symmetry::HalfTurn:
        return HalfTurn;
    default:
        return All;
    }
}

Plan PlanLevel(bool isBoss, int index, Dice& dice)
{
    Plan plan = isBoss ? PlanBoss(index, dice) : PlanClassic(index, dice);
    ChooseLook(plan, dice);
    plan.FavoursLongCars = isBoss || dice.Chance(25);
    return plan;
}

}  // namespace Velmora::Levels
