/*
 * Checks a whole package of levels and reports on it in faults, figures and misses. Every level is
 * first judged and solved; a single fault ends the run there, with nothing but faults to show.
 * Otherwise the solved levels are measured, partly as two lists of classics and bosses and partly
 * in the order of play, which mixes them. Each measure with an aim becomes a line that lands among
 * the figures if the aim is met and among the misses if not. The solved levels refer to the
 * package's puzzles, so the package must stay in place throughout.
 */
#include "levels/check/Figures.h"

#include "levels/check/Fairness.h"
#include "levels/check/Likeness.h"
#include "levels/check/Paints.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <span>

namespace Velmora::Levels {
namespace {

// Also the lowest level number at which something new may first appear, as numbers 0 to 2 belong
// to the tutorial.
constexpr int TutorialLevels = 3;
/// The classic level, counted from 1, from which the aims hold.
constexpr int FirstSeasonedLevel = 30;

/// What the first levels promise, by level number as the save counts them from 0.
namespace Opening {
/// Everything has been met by then, each thing in a level of its own after the tutorial's.
constexpr int LastDebut = 40;
constexpr int LatestShunt = 8;
constexpr int LatestGrandma = 12;
/// Until then, levels that need a shunt lie no further apart.
constexpr int ShuntBeatEnd = 30;
// The difference of two level numbers: shunts at 8 and 12 are just close enough.
constexpr int MaxShuntGap = 4;
/// No level holds more than this share of the cars of the largest before it, in percent.
constexpr int MostGrowth = 200;
constexpr int MostCarsOfFirstBoss = 24;
/// Until one has as many cars as the median boss, each boss holds at most this many more than the last.
constexpr int MostBossGrowth = 10;
/// The levels whose cars are listed.
constexpr int Shown = 41;
}  // namespace Opening

/// How seldom cars that touch may wear one colour.
namespace Paint {
/// Over the package, in tenths of a percent of the touching pairs, under each palette.
constexpr int MostAlikeShare = 10;
// A count of pairs, not a share, so that one bad level cannot hide in a good average.
constexpr int MostAlikeInALevel = 3;
/// The first level keeps to two colours of its own.
constexpr int UnpaintedLevels = 1;
}  // namespace Paint

// Level refers to a puzzle inside the package and is not a copy.
struct Solved {
    const Puzzle& Level;
    Solution Play;
};

using Stretch = std::span<const Solved>;
using Measure = std::function<int(const Solved&)>;

// Number counts from 0 through classics and bosses together. Level refers into the lists that Run
// holds, which must not change while this is in use.
struct Played {
    int Number;
    bool IsBoss;
    const Solved& Level;
};

/// As far as there are levels of the kind that comes next.
std::vector<Played> InPlayOrder(const Package& package, Stretch classics, Stretch bosses)
{
    std::vector<Played> played;
    for (int number = 0;; ++number) {
        const Place place = package.PlaceOf(number);
        const Stretch levels = place.IsBoss ? bosses : classics;
        // With two bosses in the package, play ends where a third would be due, even if classics
        // are left over.
        if (place.Index >= std::ssize(levels)) {
            return played;
        }
        played.push_back({number, place.IsBoss, levels[place.Index]});
    }
}

/// The level numbers of those that have it.
std::vector<int> NumbersOf(std::span<const Played> played, const std::function<bool(const Played&)>& has)
{
    // Ascending, as the levels come in play order. NoteShunts needs that for its binary search.
    std::vector<int> numbers;
    for (const Played& each : played) {
        if (has(each)) {
            numbers.push_back(each.Number);
        }
    }
    return numbers;
}

/// From one level to another, counted from 1, as far as there are any.
Stretch Range(Stretch levels, std::size_t first, std::size_t last = std::dynamic_extent)
{
    // Of 50 levels, 30 to 100 gives the first 50 and of those the last 50 - 29 = 21, which are 30
    // to 50. Of 20 levels, the larger of 20 and 29 less 29 leaves none, where a plain subtraction
    // would wrap around. The first must be at least 1.
    return levels.first(std::min(last, levels.size()))
        .last(std::max(std::min(last, levels.size()), first - 1) - (first - 1));
}

int Median(Stretch levels, const Measure& measure)
{
    std::vector<int> values;
    std::ranges::transform(levels, std::back_inserter(values), measure);
    std::ranges::sort(values);
    // Of an even count, the upper of the two in the middle, not their mean: 10, 20, 30 and 40 give
    // 30.
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The percentage of levels whose measure is not 0.
int Share(Stretch levels, const Measure& measure)
{
    // Rounded down: 2 of 3 levels make 66, and anything below one percent shows as 0.
    return levels.empty() ? 0 : static_cast<int>(100 * std::ranges::count_if(levels, measure) / std::ssize(levels));
}

int CarCount(const Solved& solved)
{
    return static_cast<int>(solved.Level.Cars.size());
}

int CoverOf(const Solved& solved)
{
    return Cover(solved.Level);
}

// The percentage of the cars that are free at the start. The level must have at least one car to
// divide by.
int FreeShare(const Solved& solved)
{
    return 100 * solved.Play.FreeAtStart / CarCount(solved);
}

int Shunts(const Solved& solved)
{
    return solved.Play.Shunts;
}

// The yes or no turns into 1 or 0 to fit Measure, so that Share can count it.
Measure HasGrandmas(std::size_t count)
{
    return [count](const Solved& solved) { return solved.Level.Grandmas.size() >= count; };
}

Measure HasCar(CarType type)
{
    return [type](const Solved& solved) { return std::ranges::count(solved.Level.Cars, type, &CarData::Type) > 0; };
}

// Good for one package: Run moves the report out, and the likenesses seen would make every level
// of a second run look like a copy. CheckPackage therefore makes a new one each time.
class Checker {
public:
    Report Run(const Package& package)
    {
        // Classics go first, so a boss that is like a classic is the one reported.
        const std::vector<Solved> classics = SolveAll(package.Classics, false);
        const std::vector<Solved> bosses = SolveAll(package.Bosses, true);
        // Unfair levels are missing from the lists, which shifts the index of all that follow.
        // Names and places in play would be wrong from here on, so nothing is measured.
        if (!_report.Faults.empty()) {
            return std::move(_report);
        }
        _report.Figures.push_back(fmt::format("{} classic and {} boss levels, all fair and no two alike; a boss at "
                                              "level number {} and then after every {} classic levels",
                                              classics.size(), bosses.size(), package.BossBegin, package.BossInterval));
        Tabulate(classics, bosses);
        const std::vector<Played> played = InPlayOrder(package, classics, bosses);
        NoteDebuts(played);
        NoteShunts(played);
        NoteGrowth(played);
        NoteBosses(bosses);
        NotePaints(classics, bosses);
        NoteAims(Range(classics, FirstSeasonedLevel));
        // The car count that earns the first gem differs between the first 1000 bosses and the
        // later ones, so each group is counted by its own.
        NoteGems("bosses to 1000", Range(bosses, 1, 1000), 50);
        NoteGems("later bosses", Range(bosses, 1001), 38);
        return std::move(_report);
    }

private:
    // Goes on after a fault, so that one run lists the faults of all levels.
    std::vector<Solved> SolveAll(const std::vector<Puzzle>& levels, bool isBoss)
    {
        std::vector<Solved> solved;
        for (int index = 0; index < std::ssize(levels); ++index) {
            const std::string name = LevelName(isBoss, index);
            Verdict verdict = Judge(levels[index]);
            if (const auto* fault = std::get_if<std::string>(&verdict)) {
                _report.Faults.push_back(fmt::format("{}: {}", name, *fault));
                // Without a solution there is nothing to keep, and the tests below are skipped as
                // well.
                continue;
            }
            if (!isBoss && index < TutorialLevels && !CanBeTaught(levels[index])) {
                _report.Faults.push_back(fmt::format("{}: the tutorial would show no move, or a wrong one", name));
            }
            // The map keeps the first name for each likeness, so a third level of the same kind is
            // also reported as like the first.
            if (const auto [first, isNew] = _seen.emplace(LikenessOf(levels[index]), name); !isNew) {
                _report.Faults.push_back(fmt::format("{}: it is like {}", name, first->second));
            }
            solved.push_back({levels[index], std::get<Solution>(std::move(verdict))});
        }
        return solved;
    }

    void Tabulate(Stretch classics, Stretch bosses)
    {
        _report.Figures.emplace_back(
            "levels            smallest largest  cars cover  free waves | shunt  two+ grandma  two");
        // Both ends count from 1 and belong to the row. Rows that the package does not reach are
        // dropped by AddRow.
        for (const auto& [first, last] : {std::pair(1, 10), {11, 29}, {30, 100}, {101, 300}, {301, 1000}}) {
            AddRow(fmt::format("classic {}-{}", first, last), Range(classics, first, last));
        }
        AddRow("classic 1001-", Range(classics, 1001));
        AddRow("boss 1-10", Range(bosses, 1, 10));
        AddRow("boss 11-", Range(bosses, 11));
    }

    /// Medians left of the bar, shares of the levels right of it.
    void AddRow(const std::string& title, Stretch levels)
    {
        // Also keeps the smallest and largest below from being read out of an empty range.
        if (levels.empty()) {
            return;
        }
        // Compared by area. Among equals, the earliest is shown as the smallest and the latest as
        // the largest, so 4x9 and 6x6 can stand side by side.
        const auto [smallest, largest] = std::ranges::minmax_element(
            levels, {}, [](const Solved& each) { return each.Level.Width * each.Level.Height; });
        const auto size = [](const Solved& each) { return fmt::format("{}x{}", each.Level.Width, each.Level.Height); };
        // The widths must match the header line in Tabulate. Both columns for two or more are
        // shares of all levels in the row, not of those that have one.
        _report.Figures.push_back(
            fmt::format("{:<17} {:>8} {:>7} {:>5} {:>4}% {:>4}% {:>5} | {:>4}% {:>4}% {:>6}% {:>3}%", title,
                        size(*smallest), size(*largest), Median(levels, CarCount), Median(levels, CoverOf),
                        Median(levels, FreeShare), Median(levels, [](const Solved& each) { return each.Play.Waves; }),
                        Share(levels, Shunts), Share(levels, [](const Solved& each) { return each.Play.Shunts > 1; }),
                        Share(levels, HasGrandmas(1)), Share(levels, HasGrandmas(2))));
    }

    void NoteDebuts(std::span<const Played> played)
    {
        // Turns a measure of a solved level into a test of a played one. The measure is captured
        // by value, as the ones passed in are temporaries.
        const auto in = [](const Measure& has) { return [has](const Played& each) { return has(each.Level) != 0; }; };
        const std::pair<std::string_view, std::function<bool(const Played&)>> novelties[] = {
            {"walls", in([](const Solved& each) { return each.Level.Wall != WallData{}; })},
            {"long car", in(HasCar(CarType::Car2_4))},
            {"obstacles", in([](const Solved& each) { return !each.Level.Obstacles.empty(); })},
            {"longest car", in(HasCar(CarType::Car2_5))},
            {"shunt", in(Shunts)},
            {"grandma", in(HasGrandmas(1))},
            {"boss", &Played::IsBoss},
            {"two grandmas", in(HasGrandmas(2))}};
        std::vector<std::string> debuts;
        std::set<int> numbers;
        for (const auto& [name, has] : novelties) {
            const std::vector<int> having = NumbersOf(played, has);
            // A novelty that never comes gets the largest number there is, which lies beyond the
            // last debut and so misses the aim.
            const int first = having.empty() ? std::numeric_limits<int>::max() : having.front();
            debuts.push_back(having.empty() ? fmt::format("{} never", name) : fmt::format("{} {}", name, first));
            numbers.insert(first);
        }
        // The set drops repeated numbers: if walls and the first shunt both came at 5, there would
        // be 7 numbers for 8 debuts. Being sorted, it has the earliest debut at its front and the
        // latest at its back.
        Note(numbers.size() == debuts.size() && *numbers.begin() >= TutorialLevels &&
                 *numbers.rbegin() <= Opening::LastDebut,
             fmt::format("first met, at level numbers of their own from {} to {}: {}", TutorialLevels,
                         Opening::LastDebut, fmt::join(debuts, ", ")));
        const std::vector<int> grandmas = NumbersOf(played, in(HasGrandmas(1)));
        Note(!grandmas.empty() && grandmas.front() <= Opening::LatestGrandma,
             fmt::format("the first grandma at level number {} (aim {} at the latest)",
                         grandmas.empty() ? -1 : grandmas.front(), Opening::LatestGrandma));
    }

    /// From the first shunt until they come by chance, one at least every few levels.
    void NoteShunts(std::span<const Played> played)
    {
        std::vector<int> shunts = NumbersOf(played, [](const Played& each) { return each.Level.Play.Shunts > 0; });
        const auto end = std::ranges::lower_bound(shunts, Opening::ShuntBeatEnd);
        // Keeps the first shunt at or after the end of the beat, so that the gap across the end is
        // measured too. With shunts at 28, 33 and 34, the 33 stays, the 34 goes, and the gap of 5
        // is a miss.
        shunts.erase(end == shunts.end() ? end : end + 1, shunts.end());
        int widestGap = 0;
        for (std::size_t i = 1; i < shunts.size(); ++i) {
            widestGap = std::max(widestGap, shunts[i] - shunts[i - 1]);
        }
        // Without this, shunts that stop early would pass, as there is no later one to show the
        // gap.
        const bool reachesEnd = !shunts.empty() && shunts.back() >= Opening::ShuntBeatEnd;
        Note(!shunts.empty() && shunts.front() <= Opening::LatestShunt && reachesEnd &&
                 widestGap <= Opening::MaxShuntGap,
             fmt::format("a shunt needed by level number {}, then every {} levels at most until {}: at {}",
                         Opening::LatestShunt, Opening::MaxShuntGap, Opening::ShuntBeatEnd, fmt::join(shunts, ", ")));
    }

    /// No level dwarfs all before it.
    void NoteGrowth(std::span<const Played> played)
    {
        int largest = 0;
        int growth = 0;
        int where = 0;
        std::vector<std::string> opening;
        for (const Played& each : played) {
            const int cars = CarCount(each.Level);
            // Measured against the largest so far, not the level just before: after 10 and 6 cars,
            // a level of 18 counts as 180%. The first level has nothing to be compared with.
            if (largest > 0 && 100 * cars / largest > growth) {
                growth = 100 * cars / largest;
                where = each.Number;
            }
            // Only after the comparison, or each new largest level would be measured against
            // itself.
            largest = std::max(largest, cars);
            if (each.Number < Opening::Shown) {
                opening.push_back(each.IsBoss ? fmt::format("[{}]", cars) : std::to_string(cars));
            }
        }
        _report.Figures.push_back(fmt::format("cars at level numbers 0 to {}, bosses in brackets: {}",
                                              Opening::Shown - 1, fmt::join(opening, " ")));
        Note(growth <= Opening::MostGrowth,
             fmt::format("no level holds more than {}% of the cars of the largest before it: at most {}%, at level "
                         "number {}",
                         Opening::MostGrowth, growth, where));
    }

    /// The first boss is a step up, not a leap, and the next ones climb to the size of the rest.
    void NoteBosses(Stretch bosses)
    {
        if (bosses.empty()) {
            return;
        }
        const int first = CarCount(bosses.front());
        Note(first <= Opening::MostCarsOfFirstBoss,
             fmt::format("the first boss: {} cars on {}x{} (aim {} at the most)", first, bosses.front().Level.Width,
                         bosses.front().Level.Height, Opening::MostCarsOfFirstBoss));
        const int median = Median(bosses, CarCount);
        std::vector<int> climb{first};
        // Runs up to and including the first boss that reaches the median. Bosses of 20, 28, 36
        // and 30 cars have a median of 30, so the climb is 20, 28, 36 and its steepest step 8.
        for (std::size_t i = 1; i < bosses.size() && climb.back() < median; ++i) {
            climb.push_back(CarCount(bosses[i]));
        }
        int steepest = 0;
        for (std::size_t i = 1; i < climb.size(); ++i) {
            // Starting from 0, a boss smaller than the one before it does not count as a step.
            steepest = std::max(steepest, climb[i] - climb[i - 1]);
        }
        Note(steepest <= Opening::MostBossGrowth,
             fmt::format("bosses grow by at most {} cars until one holds the median boss's {}: {}",
                         Opening::MostBossGrowth, median, fmt::join(climb, ", ")));
    }

    /// Under every palette, cars that touch mostly differ, in every level.
    void NotePaints(Stretch classics, Stretch bosses)
    {
        struct Worst {
            // Below any real count, so the first level looked at takes the place even with no pair
            // alike, and the report has a name to show.
            int Alike = -1;
            std::string Level;
        };
        int contacts = 0;
        std::array<int, PaletteSizes.size()> alike{};
        std::array<Worst, PaletteSizes.size()> worst{};
        for (const bool isBoss : {false, true}) {
            const Stretch levels = isBoss ? bosses : classics;
            for (int index = isBoss ? 0 : Paint::UnpaintedLevels; index < std::ssize(levels); ++index) {
                const std::vector<Contact> touching = ContactsOf(levels[index].Level);
                // Counted once per level, not once per palette: the same pairs are the base for
                // every palette's share.
                contacts += static_cast<int>(touching.size());
                for (std::size_t size = 0; size < PaletteSizes.size(); ++size) {
                    const int count = AlikeCount(touching, PaletteSizes[size]);
                    alike[size] += count;
                    if (count > worst[size].Alike) {
                        worst[size] = {count, LevelName(isBoss, index)};
                    }
                }
            }
        }
        std::vector<std::string> shares;
        std::vector<std::string> worstLevels;
        bool isMet = true;
        for (std::size_t size = 0; size < PaletteSizes.size(); ++size) {
            // In tenths of a percent, rounded down: 37 of 5000 pairs give 7, shown as 0.7%. The
            // long factor keeps the product from overflowing an int.
            const int share = contacts == 0 ? 0 : static_cast<int>(1000LL * alike[size] / contacts);
            shares.push_back(fmt::format("{}.{}%", share / 10, share % 10));
            worstLevels.push_back(fmt::format("{} ({})", worst[size].Alike, worst[size].Level));
            // One palette that fails either test spoils the whole figure.
            isMet = isMet && share <= Paint::MostAlikeShare && worst[size].Alike <= Paint::MostAlikeInALevel;
        }
        Note(isMet,
             fmt::format("of {} pairs of cars that touch, alike under {} colours: {} (aim {}.{}% at the most); "
                         "in the worst level: {} (aim {} at the most)",
                         contacts, fmt::join(PaletteSizes, ", "), fmt::join(shares, ", "), Paint::MostAlikeShare / 10,
                         Paint::MostAlikeShare % 10, fmt::join(worstLevels, ", "), Paint::MostAlikeInALevel));
    }

    void NoteAims(Stretch seasoned)
    {
        const auto aim = [&](std::string_view what, int percent, int least, int most) {
            // Both limits are allowed values. With no seasoned levels every percentage is 0, below
            // each of the lower limits, so all aims are missed.
            Note(percent >= least && percent <= most, fmt::format("from classic {} on, {}: {}% (aim {} to {})",
                                                                  FirstSeasonedLevel, what, percent, least, most));
        };
        aim("the median lot under cars", Median(seasoned, CoverOf), 65, 100);
        aim("its cars free at the start", Median(seasoned, FreeShare), 1, 45);
        aim("levels that need a shunt", Share(seasoned, Shunts), 25, 60);
        aim("levels with a grandma", Share(seasoned, HasGrandmas(1)), 16, 24);
        aim("levels with two", Share(seasoned, HasGrandmas(2)), 1, 6);
    }

    /// A boss pays a gem from that many cars on, and one more for every four cars above, up to three.
    void NoteGems(std::string_view title, Stretch bosses, int carsForOneGem)
    {
        constexpr int CarsPerGem = 4;
        std::array<int, 4> counts{};
        for (const Solved& boss : bosses) {
            // For a first gem at 50 cars, 49 give 3 / 4 = 0, 50 give 4 / 4 = 1, 54 give 2 and 58
            // give 3. The clamp holds smaller bosses at 0 and larger ones at 3, which also keeps
            // the index inside the array.
            ++counts[std::clamp((CarCount(boss) - carsForOneGem + CarsPerGem) / CarsPerGem, 0, 3)];
        }
        // Each of the four payouts has to occur at least once, so a group without bosses is a
        // miss.
        Note(std::ranges::min(counts) > 0,
             fmt::format("{} worth 0, 1, 2 and 3 gems: {}", title, fmt::join(counts, ", ")));
    }

    // Faults do not pass through here; SolveAll adds them itself.
    void Note(bool isMet, const std::string& figure) { (isMet ? _report.Figures : _report.Misses).push_back(figure); }

    Report _report;
    std::map<Likeness, std::string> _seen;
};

}  // namespace

// A percentage of the lot's cells, rounded down. Cells are added up from the cars' sizes, not
// marked on a grid, so overlapping cars would count twice.
int Cover(const Puzzle& puzzle)
{
    int cells = 0;
    for (const CarData& car : puzzle.Cars) {
        cells += CarTypeExtension::Width * CarTypeExtension::Length(car.Type);
    }
    return 100 * cells / (puzzle.Width * puzzle.Height);
}

Report CheckPackage(const Package& package)
{
    return Checker().Run(package);
}

}  // namespace Velmora::Levels
