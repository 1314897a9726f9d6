#include "levels/generate/Generator.h"

#include "levels/check/Fairness.h"
#include "levels/check/Figures.h"
#include "levels/generate/Dealing.h"
#include "levels/generate/Hindrances.h"
#include "levels/generate/Parking.h"
#include "levels/package/Drawing.h"
#include "levels/solve/Walks.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

namespace Velmora::Levels {
namespace {

/// The best of this many drafts that meet the plan is kept.
constexpr int Shortlist = 5;
/// A plan that so many drafts cannot meet is dropped for another.
constexpr int MaxDrafts = 120;
constexpr int MaxPlans = 200;
constexpr int MinCover = 66;
/// Cars that nearly all point one way hardly get in one another's.
constexpr int MinCrosswise = 15;

struct Draft {
    Puzzle Level;
    Solution Play;
};

/// The share of the cars that lie along the less used axis, in percent.
int Crosswise(const Puzzle& level)
{
    const auto upright = std::ranges::count_if(level.Cars, &CarData::IsVertical);
    return static_cast<int>(100 * std::min(upright, std::ssize(level.Cars) - upright) / std::ssize(level.Cars));
}

/// None when the cars alone already make a poor lot, or too many or too few.
std::optional<Draft> MakeDraft(const Plan& plan, Dice& dice)
{
    const Ground ground = LayFootpaths(plan, dice);
    Puzzle puzzle{.Width = plan.Width, .Height = plan.Height, .Grandmas = ground.Grandmas};
    for (const CellRect& area : ground.Areas) {
        std::ranges::copy(ParkCars(area, plan, dice), std::back_inserter(puzzle.Cars));
    }
    const int cars = static_cast<int>(puzzle.Cars.size());
    if (cars < plan.LeastCars || cars > plan.MostCars || Cover(puzzle) < MinCover || Crosswise(puzzle) < MinCrosswise) {
        return std::nullopt;
    }
    // The game drops the cars in one by one in this order, from the far end of the lot to the near one. Dealing the
    // paints stirs it a little later.
    std::ranges::sort(puzzle.Cars, {}, [](const CarData& car) {
        return IVec2{-car.Footprint().Top(), car.Position.X};
    });
    Solution solution = AddHindrances(puzzle, ground, plan, dice);
    return Draft{std::move(puzzle), std::move(solution)};
}

bool GrandmasMatter(const Draft& draft)
{
    constexpr int MinCrossings = 3;
    return std::ranges::all_of(draft.Level.Grandmas, [&](const GrandmaData& grandma) {
        const auto crosses = [&](const Move& move) { return Crosses(draft.Level, move, grandma); };
        return std::ranges::count_if(draft.Play.Moves, crosses) >= MinCrossings;
    });
}

bool MeetsPlan(const Draft& draft, const Plan& plan)
{
    const Puzzle& level = draft.Level;
    const auto isLongest = [&](const CarData& car) { return CarTypeExtension::Length(car.Type) == plan.LongestCar; };
    if (plan.IsDebut && (std::ssize(level.Obstacles) < plan.Obstacles || std::ranges::none_of(level.Cars, isLongest) ||
                         level.Wall == WallData{})) {
        return false;
    }
    return draft.Play.FreeAtStart > 0 && draft.Play.Waves > 1 && (draft.Play.Shunts > 0 || plan.Shunts.InAll == 0) &&
           GrandmasMatter(draft);
}

/// Plays like someone who swipes before looking, and tells whether that can leave the level beyond saving.
bool ForgivesBumps(const Puzzle& puzzle, Dice& dice)
{
    constexpr int Games = 6;
    constexpr int SwipesPerCar = 3;
    for (int game = 0; game < Games; ++game) {
        Lot lot(puzzle);
        const int swipes = dice.Roll(1, SwipesPerCar * static_cast<int>(puzzle.Cars.size()));
        for (int i = 0; i < swipes && !lot.Parked().empty(); ++i) {
            const int car = dice.Pick(lot.Parked());
            lot.Play(lot.Swipe(car, dice.Pick(lot.Directions(car))));
        }
        if (!Solve(puzzle, lot)) {
            return false;
        }
    }
    return true;
}

/// Higher for a full, mixed lot that is as hard as planned.
int Score(const Draft& draft, const Plan& plan)
{
    constexpr int FullEnough = 86;
    constexpr int MixedEnough = 35;
    constexpr int PointsPerShunt = 10;
    const int cars = static_cast<int>(draft.Level.Cars.size());
    // Of a breather half the cars can leave at once; of the hardest levels an eighth, and then about two a wave.
    const int wantedFree = 50 - 38 * plan.Effort / 100;
    const int wantedWaves = 2 + plan.Effort * cars / 200;
    const int freeMiss = std::abs(100 * draft.Play.FreeAtStart / cars - wantedFree);
    const int wavesMiss = 100 * std::abs(draft.Play.Waves - wantedWaves) / cars;
    return 2 * std::min(Cover(draft.Level), FullEnough) + std::min(Crosswise(draft.Level), MixedEnough) +
           PointsPerShunt * draft.Play.Shunts - freeMiss - wavesMiss;
}

/// `paints` orders the cars, and leaves the rest of the level's chances as they were.
std::optional<Puzzle> Realise(const Plan& plan, Drop drop, Dice& dice, Dice& paints)
{
    std::vector<std::pair<int, Puzzle>> shortlist;
    for (int i = 0; i < MaxDrafts && shortlist.size() < Shortlist; ++i) {
        std::optional<Draft> draft = MakeDraft(plan, dice);
        if (draft && MeetsPlan(*draft, plan)) {
            const int score = Score(*draft, plan);
            shortlist.emplace_back(score, std::move(draft->Level));
        }
    }
    std::ranges::stable_sort(shortlist, std::greater(), [](const auto& entry) { return entry.first; });
    for (auto& [score, level] : shortlist) {
        // Before it is judged, since the solver tries the cars in the file's order, and a grandma may then be met
        // at another time.
        DealPaints(level, drop, paints);
        if (std::holds_alternative<Solution>(Judge(level)) && ForgivesBumps(level, dice)) {
            return std::move(level);
        }
    }
    return std::nullopt;
}

/// A place in the package, and how many plans have been tried for it.
struct Slot {
    bool IsBoss = false;
    int Index = 0;
    Puzzle* Level = nullptr;
    int Plans = 0;
};

/// Each call makes another level for the slot.
void Generate(Slot& slot, std::uint64_t seed)
{
    while (slot.Plans < MaxPlans) {
        constexpr std::uint64_t PaintsKey = 'p';
        const auto index = static_cast<unsigned>(slot.Index);
        const auto plans = static_cast<unsigned>(slot.Plans++);
        Dice dice{seed, slot.IsBoss, index, plans};
        Dice paints{seed, slot.IsBoss, index, plans, PaintsKey};
        const Drop drop = slot.IsBoss ? Drop::FromCentre : Drop::Sweep;
        if (std::optional<Puzzle> level = Realise(PlanLevel(slot.IsBoss, slot.Index, dice), drop, dice, paints)) {
            *slot.Level = std::move(*level);
            return;
        }
    }
    throw std::runtime_error(fmt::format("no plan for {} works out", LevelName(slot.IsBoss, slot.Index)));
}

void GenerateAll(std::vector<Slot>& slots, const GeneratorOptions& options)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < slots.size(); i = next++) {
            Generate(slots[i], options.Seed);
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < options.Threads; ++i) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

}  // namespace

Package GeneratePackage(const GeneratorOptions& options)
{
    Package package{BossBegin, BossInterval, std::vector<Puzzle>(options.Classics),
                    std::vector<Puzzle>(options.Bosses)};
    std::set<Likeness> seen;
    std::vector<Slot> slots;
    for (const bool isBoss : {false, true}) {
        std::vector<Puzzle>& levels = isBoss ? package.Bosses : package.Classics;
        for (int index = 0; index < std::ssize(levels); ++index) {
            const std::filesystem::path drawing = options.HandmadeFolder / (LevelName(isBoss, index) + ".txt");
            if (std::filesystem::exists(drawing)) {
                levels[index] = ReadDrawing(drawing);
                seen.insert(LikenessOf(levels[index]));
            } else {
                slots.push_back({isBoss, index, &levels[index]});
            }
        }
    }
    GenerateAll(slots, options);
    // In order and on one thread, so that of two alike it is always the later that is made again.
    for (Slot& slot : slots) {
        while (!seen.insert(LikenessOf(*slot.Level)).second) {
            Generate(slot, options.Seed);
        }
    }
    return package;
}

}  // namespace Velmora::Levels
