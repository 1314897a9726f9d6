/*
 * Turns the words and numbers of a recipe into axes, sides and counts, and reports a bad one
 * through the Value that holds it, so that the fault points into the source.
 */
#include "content/model/Words.h"

#include <fmt/format.h>

#include <map>

namespace Velmora::Content {

int ReadAxis(const Value& word)
{
    const std::string name = word.As<std::string>();
    if (name != "x" && name != "y" && name != "z") {
        word.FailExpecting("x, y or z");
    }
    // The three letters follow one another, so "x" gives 0 and "z" gives 2.
    return name[0] - 'x';
}

std::set<Side> SidesNamed(std::string_view word, const Value& where)
{
    using enum Side;
    static const std::map<std::string_view, std::set<Side>> words = {
        {"top", {Top}},   {"bottom", {Bottom}}, {"north", {North}}, {"south", {South}},
        {"east", {East}}, {"west", {West}},     {"edges", {Edge}},  {"sides", {North, South, East, West}}};
    if (const auto found = words.find(word); found != words.end()) {
        return found->second;
    }
    std::vector<std::string_view> known;
    for (const auto& entry : words) {
        known.push_back(entry.first);
    }
    where.FailUnknown("side", word, known);
}

std::set<Side> HiddenSides(const Value& part)
{
    std::set<Side> sides;
    for (const Value& word : OneOrMany(part.Optional("hide"))) {
        // Merging drops repeats: "sides" next to "north" still gives four sides.
        sides.merge(SidesNamed(word.As<std::string>(), word));
    }
    return sides;
}

int ReadCount(const Value& part, std::string_view key, int fallback, int least)
{
    constexpr int Most = 256;
    const int count = part.Get(key, fallback);
    // The fallback passes through the same check as a written count.
    if (count < least || count > Most) {
        part[key].FailExpecting(fmt::format("a count from {} to {}", least, Most));
    }
    return count;
}

float ReadPositive(const Value& value)
{
    const float number = value.As<float>();
    // Written as a negation so that NaN, which compares false with everything, is refused as well.
    if (!(number > 0)) {
        value.FailExpecting("a number above 0");
    }
    return number;
}

}  // namespace Velmora::Content
