#include "levels/check/Figures.h"

#include "levels/check/Fairness.h"
#include "levels/check/Likeness.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <span>

namespace Velmora::Levels {
namespace {

constexpr int TutorialLevels = 3;
/// The classic level, counted from 1, by which everything has been met, and the one from which the aims hold.
constexpr int LastDebut = 25;
constexpr int FirstSeasonedLevel = 30;

struct Solved {
    const Puzzle& Level;
    Solution Play;
};

using Stretch = std::span<const Solved>;
using Measure = std::function<int(const Solved&)>;

/// From one level to another, counted from 1, as far as there are any.
Stretch Range(Stretch levels, std::size_t first, std::size_t last = std::dynamic_extent)
{
    return levels.first(std::min(last, levels.size()))
        .last(std::max(std::min(last, levels.size()), first - 1) - (first - 1));
}

int Median(Stretch levels, const Measure& measure)
{
    std::vector<int> values;
    std::ranges::transform(levels, std::back_inserter(values), measure);
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The percentage of levels whose measure is not 0.
int Share(Stretch levels, const Measure& measure)
{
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

int FreeShare(const Solved& solved)
{
    return 100 * solved.Play.FreeAtStart / CarCount(solved);
}

int Shunts(const Solved& solved)
{
    return solved.Play.Shunts;
}

Measure HasGrandmas(std::size_t count)
{
    return [count](const Solved& solved) { return solved.Level.Grandmas.size() >= count; };
}

Measure HasCar(CarType type)
{
    return [type](const Solved& solved) { return std::ranges::count(solved.Level.Cars, type, &CarData::Type) > 0; };
}

class Checker {
public:
    Report Run(const Package& package)
    {
        const std::vector<Solved> classics = SolveAll(package.Classics, false);
        const std::vector<Solved> bosses = SolveAll(package.Bosses, true);
        if (!_report.Faults.empty()) {
            return std::move(_report);
        }
        _report.Figures.push_back(fmt::format("{} classic and {} boss levels, all fair and no two alike; a boss at "
                                              "level number {} and then after every {} classic levels",
                                              classics.size(), bosses.size(), package.BossBegin, package.BossInterval));
        Tabulate(classics, bosses);
        NoteDebuts(classics);
        NoteAims(Range(classics, FirstSeasonedLevel));
        NoteGems("bosses to 1000", Range(bosses, 1, 1000), 50);
        NoteGems("later bosses", Range(bosses, 1001), 38);
        return std::move(_report);
    }

private:
    std::vector<Solved> SolveAll(const std::vector<Puzzle>& levels, bool isBoss)
    {
        std::vector<Solved> solved;
        for (int index = 0; index < std::ssize(levels); ++index) {
            const std::string name = LevelName(isBoss, index);
            Verdict verdict = Judge(levels[index]);
            if (const auto* fault = std::get_if<std::string>(&verdict)) {
                _report.Faults.push_back(fmt::format("{}: {}", name, *fault));
                continue;
            }
            if (!isBoss && index < TutorialLevels && !CanBeTaught(levels[index])) {
                _report.Faults.push_back(fmt::format("{}: the tutorial would show no move, or a wrong one", name));
            }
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
        if (levels.empty()) {
            return;
        }
        const auto [smallest, largest] = std::ranges::minmax_element(
            levels, {}, [](const Solved& each) { return each.Level.Width * each.Level.Height; });
        const auto size = [](const Solved& each) { return fmt::format("{}x{}", each.Level.Width, each.Level.Height); };
        _report.Figures.push_back(
            fmt::format("{:<17} {:>8} {:>7} {:>5} {:>4}% {:>4}% {:>5} | {:>4}% {:>4}% {:>6}% {:>3}%", title,
                        size(*smallest), size(*largest), Median(levels, CarCount), Median(levels, CoverOf),
                        Median(levels, FreeShare), Median(levels, [](const Solved& each) { return each.Play.Waves; }),
                        Share(levels, Shunts), Share(levels, [](const Solved& each) { return each.Play.Shunts > 1; }),
                        Share(levels, HasGrandmas(1)), Share(levels, HasGrandmas(2))));
    }

    void NoteDebuts(Stretch classics)
    {
        const std::pair<std::string_view, Measure> novelties[] = {
            {"walls", [](const Solved& each) { return each.Level.Wall != WallData{}; }},
            {"long car", HasCar(CarType::Car2_4)},
            {"obstacles", [](const Solved& each) { return !each.Level.Obstacles.empty(); }},
            {"longest car", HasCar(CarType::Car2_5)},
            {"grandma", HasGrandmas(1)},
            {"shunt", Shunts}};
        std::vector<std::string> debuts;
        std::set<std::ptrdiff_t> levels;
        for (const auto& [name, has] : novelties) {
            const std::ptrdiff_t level = std::ranges::find_if(classics, has) - classics.begin() + 1;
            debuts.push_back(fmt::format("{} {}", name, level));
            levels.insert(level);
        }
        Note(levels.size() == debuts.size() && *levels.rbegin() <= LastDebut,
             fmt::format("first met, one at a time by classic {}: {}", LastDebut, fmt::join(debuts, ", ")));
    }

    void NoteAims(Stretch seasoned)
    {
        const auto aim = [&](std::string_view what, int percent, int least, int most) {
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
            ++counts[std::clamp((CarCount(boss) - carsForOneGem + CarsPerGem) / CarsPerGem, 0, 3)];
        }
        Note(std::ranges::min(counts) > 0,
             fmt::format("{} worth 0, 1, 2 and 3 gems: {}", title, fmt::join(counts, ", ")));
    }

    void Note(bool isMet, const std::string& figure) { (isMet ? _report.Figures : _report.Misses).push_back(figure); }

    Report _report;
    std::map<Likeness, std::string> _seen;
};

}  // namespace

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
