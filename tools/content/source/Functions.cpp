/*
 * Carries out the operators and named functions of the expression language. CallFunction finds a
 * name in one table, checks the number of arguments against its entry and only then runs the body,
 * so bodies index their arguments without checking. Arithmetic, from ApplyOperator as well as from
 * the numeric functions, goes through Combine, which spreads it over lists of any depth. The
 * random functions keep no state: they hash their seeds, so equal seeds give equal results.
 */
#include "content/source/Functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace Velmora::Content {

namespace {

using Arguments = std::span<const Value>;

// Both limits are inclusive. A body that reads `args[2]` without looking at the size needs a
// `Fewest` of at least 3.
struct Function {
    std::size_t Fewest;
    std::size_t Most;
    std::function<Value(Arguments, Location)> Body;
};

constexpr std::size_t Any = SIZE_MAX;

Value Combine(const Value& left, const Value& right, Location where,
              const std::function<double(double, double)>& combine)
{
    if (!left.IsList() && !right.IsList()) {
        return Value::Number(combine(left.At(where).As<double>(), right.At(where).As<double>()), where);
    }
    // A single value is paired with each item of a list: `[1, 2] + 10` gives [11, 12]. Two lists
    // go item by item and must be equally long. Items may be lists themselves, hence the
    // recursion.
    const std::size_t count = (left.IsList() ? left : right).Items().size();
    if (left.IsList() && right.IsList() && right.Items().size() != count) {
        throw SourceError(where, "the lists differ in length");
    }
    Value result = Value::List({}, where);
    for (std::size_t i = 0; i < count; ++i) {
        result.Append(
            Combine(left.IsList() ? left.Items()[i] : left, right.IsList() ? right.Items()[i] : right, where, combine));
    }
    return result;
}

Function Unary(double (*apply)(double))
{
    return {1, 1, [apply](Arguments args, Location where) {
                // The zero is a dummy right side that lets a function of one number share Combine:
                // `abs([-1, 2])` gives [1, 2].
                return Combine(args[0], Value::Number(0), where, [apply](double x, double) { return apply(x); });
            }};
}

Function Folding(std::size_t most, double (*combine)(double, double))
{
    return {2, most, [combine](Arguments args, Location where) {
                Value result = args[0];
                for (const Value& next : args.subspan(1)) {
                    // Folds from the left, and over lists item by item: `max([1, 5], 3)` gives [3,
                    // 5].
                    result = Combine(result, next, where, combine);
                }
                return result;
            }};
}

/// Drops the dust that makes sin(180) differ from zero.
double Clean(double number)
{
    constexpr double Precision = 1e12;
    // Keeps twelve decimals: about 1.2e-16 for sin(180) becomes 0.00012 when scaled, and rounds to
    // 0.
    return std::round(number * Precision) / Precision;
}

Value ColorValue(glm::vec4 color, Location where)
{
    // Clamped before scaling, so that a channel always fits two hex digits: 1.2 gives ff, and 0.2
    // gives 51, or 33 in hex. An alpha that rounds to 255 is left out.
    const glm::ivec4 bytes(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    const std::string alpha = bytes.a == 255 ? "" : fmt::format("{:02x}", bytes.a);
    return Value::Text(fmt::format("#{:02x}{:02x}{:02x}{}", bytes.r, bytes.g, bytes.b, alpha), where);
}

Value Mix(Arguments args, Location where)
{
    if (args[0].IsText()) {
        return ColorValue(glm::mix(args[0].AsColor(), args[1].AsColor(), args[2].As<float>()), where);
    }
    // Built from operators, so lists work: `mix([0, 10], [10, 20], 0.5)` adds [5, 5] and gives [5,
    // 15]. Numbers are not held between the ends: `mix(0, 10, 2)` is 20.
    const Value step = ApplyOperator("*", ApplyOperator("-", args[1], args[0], where), args[2], where);
    return ApplyOperator("+", args[0], step, where);
}

Value Shade(Arguments args, Location where)
{
    const glm::vec4 color = args[0].AsColor();
    const float amount = args[1].As<float>();
    // A positive amount goes towards white, any other towards black, and alpha stays:
    // `shade('#000000', 0.2)` gives #333333.
    return ColorValue(glm::mix(color, glm::vec4(glm::vec3(amount > 0 ? 1 : 0), color.a), std::abs(amount)), where);
}

Value Alpha(Arguments args, Location where)
{
    return ColorValue(glm::vec4(glm::vec3(args[0].AsColor()), args[1].As<float>()), where);
}

Value Hsv(Arguments args, Location where)
{
    // The hue is in degrees and wraps, so 360 equals 0. For 0 the sectors are 0, 4 and 2, which
    // the next line turns into 1, 0 and 0: red. Saturation then blends from white, and the last
    // argument scales the brightness.
    const glm::vec3 sector = glm::fract(args[0].As<float>() / 360 + glm::vec3(3, 2, 1) / 3.0f) * 6.0f;
    const glm::vec3 hue = glm::clamp(glm::abs(sector - 3.0f) - 1.0f, 0.0f, 1.0f);
    return ColorValue(glm::vec4(glm::mix(glm::vec3(1), hue, args[1].As<float>()) * args[2].As<float>(), 1), where);
}

/// From 0 up to 1, and decided by the seeds alone, so that editing one part of a source leaves the others as they are.
double Noise(Arguments seeds)
{
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, finished as in SplitMix64.
    for (const Value& seed : seeds) {
        // The comma ends each seed, so that the seeds 1, 23 and 12, 3 hash differently.
        for (const char letter : seed.As<std::string>() + ',') {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        }
    }
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, so the result stays below 1. Pick needs this to keep
    // its index inside the list.
    return static_cast<double>((hash ^ (hash >> 31)) >> 11) * 0x1p-53;
}

Value Between(Arguments args, Location where)
{
    const Value mixed[] = {args[0], args[1], Value::Number(Noise(args.subspan(2)))};
    return Mix(mixed, where);
}

Arguments Choices(const Value& list)
{
    // An empty list must stop here: Pick would read past its end, and Cycle would divide by zero.
    if (list.Items().empty()) {
        list.FailExpecting("a list with something in it");
    }
    return list.Items();
}

Value Pick(Arguments args, Location)
{
    const Arguments items = Choices(args[0]);
    return items[static_cast<std::size_t>(Noise(args.subspan(1)) * static_cast<double>(items.size()))];
}

Value Cycle(Arguments args, Location)
{
    const Arguments items = Choices(args[0]);
    const int count = static_cast<int>(items.size());
    // `%` keeps the sign of its left side, hence the second round: with 3 items, -1 gives -1 + 3 =
    // 2, and 4 gives 1.
    return items[(args[1].As<int>() % count + count) % count];
}

Value Length(Arguments args, Location where)
{
    const Value& of = args[0];
    const std::size_t length = of.IsMap()    ? of.Entries().size()
                               : of.IsText() ? of.As<std::string>().size()
                                             : of.Items().size();
    return Value::Number(static_cast<double>(length), where);
}

Value Sum(Arguments args, Location where)
{
    Value total = Value::Number(0, where);
    for (const Value& item : args[0].Items()) {
        total = ApplyOperator("+", total, item, where);
    }
    return total;
}

Value Has(Arguments args, Location where)
{
    if (args[0].IsMap()) {
        return Value::Bool(args[0].Has(args[1].As<std::string>()), where);
    }
    const Arguments items = args[0].Items();
    return Value::Bool(std::find(items.begin(), items.end(), args[1]) != items.end(), where);
}

Value Get(Arguments args, Location where)
{
    const Value* found = args[0].Find(args[1].As<std::string>());
    // A missing key gives the third argument or null instead of an error. A key that is present
    // wins, even if its value is null.
    return found ? *found : args.size() > 2 ? args[2] : Value::Null(where);
}

Value Concat(Arguments args, Location where)
{
    std::vector<Value> items;
    for (const Value& list : args) {
        items.insert(items.end(), list.Items().begin(), list.Items().end());
    }
    return Value::List(std::move(items), where);
}

Value Range(Arguments args, Location where)
{
    // The end is left out: `range(3)` gives 0, 1, 2 and `range(2, 5)` gives 2, 3, 4.
    return MakeRange(args.size() > 1 ? args[0].As<int>() : 0, args.back().As<int>(), where);
}

Value Pad(Arguments args, Location where)
{
    // Fills with zeros but never cuts: `pad(7, 3)` gives 007, and `pad(1234, 3)` stays 1234.
    return Value::Text(fmt::format("{:0{}}", args[0].As<int>(), std::max(args[1].As<int>(), 1)), where);
}

Value Lower(Arguments args, Location where)
{
    std::string text = args[0].As<std::string>();
    for (char& letter : text) {
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return Value::Text(std::move(text), where);
}

Value Clamp(Arguments args, Location where)
{
    // The upper limit is applied last and wins if the limits cross: `clamp(5, 8, 3)` goes to 8,
    // then to 3.
    return CallFunction("min", {CallFunction("max", {args[0], args[1]}, where), args[2]}, where);
}

const std::map<std::string_view, Function>& Functions()
{
    // Built on the first call and kept. Angles are in degrees, both as arguments and as results.
    static const std::map<std::string_view, Function> functions = {
        {"sin", Unary([](double x) { return Clean(std::sin(glm::radians(x))); })},
        {"cos", Unary([](double x) { return Clean(std::cos(glm::radians(x))); })},
        {"tan", Unary([](double x) { return Clean(std::tan(glm::radians(x))); })},
        {"asin", Unary([](double x) { return Clean(glm::degrees(std::asin(x))); })},
        {"acos", Unary([](double x) { return Clean(glm::degrees(std::acos(x))); })},
        {"atan2", Folding(2, [](double y, double x) { return Clean(glm::degrees(std::atan2(y, x))); })},
        {"sqrt", Unary([](double x) { return std::sqrt(x); })},
        {"abs", Unary([](double x) { return std::abs(x); })},
        {"floor", Unary([](double x) { return std::floor(x); })},
        {"ceil", Unary([](double x) { return std::ceil(x); })},
        {"round", Unary([](double x) { return std::round(x); })},
        {"pow", Folding(2, [](double x, double y) { return std::pow(x, y); })},
        {"min", Folding(Any, [](double x, double y) { return std::min(x, y); })},
        {"max", Folding(Any, [](double x, double y) { return std::max(x, y); })},
        {"clamp", {3, 3, Clamp}},
        {"mix", {3, 3, Mix}},
        {"shade", {2, 2, Shade}},
        {"alpha", {2, 2, Alpha}},
        {"hsv", {3, 3, Hsv}},
        {"random", {1, Any, [](Arguments args, Location where) { return Value::Number(Noise(args), where); }}},
        {"between", {3, Any, Between}},
        {"pick", {2, Any, Pick}},
        {"cycle", {2, 2, Cycle}},
        {"len", {1, 1, Length}},
        {"sum", {1, 1, Sum}},
        {"has", {2, 2, Has}},
        {"get", {2, 3, Get}},
        {"concat", {1, Any, Concat}},
        {"range", {1, 2, Range}},
        {"pad", {2, 2, Pad}},
        {"lower", {1, 1, Lower}},
    };
    return functions;
}

}  // namespace

Value ApplyOperator(std::string_view sign, const Value& left, const Value& right, Location where)
{
    if (sign == "==" || sign == "!=") {
        return Value::Bool((left == right) == (sign == "=="), where);
    }
    if (sign[0] == '<' || sign[0] == '>') {
        const double a = left.At(where).As<double>();
        const double b = right.At(where).As<double>();
        // Equal numbers satisfy just the signs that end in `=`. Otherwise the direction decides:
        // for `1 > 2`, a < b holds but the sign is not `<`, so the result is false.
        return Value::Bool(a == b ? sign.ends_with('=') : (a < b) == (sign[0] == '<'), where);
    }
    // Must come before Combine, which takes its operands as numbers.
    if (sign == "+" && (left.IsText() || right.IsText())) {
        return Value::Text(left.At(where).As<std::string>() + right.At(where).As<std::string>(), where);
    }
    return Combine(left, right, where, [sign](double a, double b) {
        switch (sign[0]) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            return a / b;
        default:
            // The remainder takes the sign of b, unlike std::fmod: `-1 % 3` is -1 - 3 * -1 = 2.
            return a - b * std::floor(a / b);
        }
    });
}

Value CallFunction(std::string_view name, std::vector<Value> arguments, Location where)
{
    const auto found = Functions().find(name);
    if (found == Functions().end()) {
        std::vector<std::string_view> known;
        for (const auto& [knownName, function] : Functions()) {
            known.push_back(knownName);
        }
        throw SourceError(where, DescribeUnknown("function", name, known));
    }
    const Function& function = found->second;
    if (arguments.size() < function.Fewest || arguments.size() > function.Most) {
        throw SourceError(where, fmt::format("{}() does not take {} arguments", name, arguments.size()));
    }
    // Moved to the place of the call, so that a body's complaint about an argument points there.
    for (Value& argument : arguments) {
        argument = argument.At(where);
    }
    return function.Body(arguments, where);
}

Value MakeRange(int first, int end, Location where)
{
    constexpr std::int64_t LongestRange = 100'000;
    // Subtracted in 64 bits, because the distance between two ints can overflow an int. An end at
    // or below `first` passes and gives an empty list.
    if (static_cast<std::int64_t>(end) - first > LongestRange) {
        throw SourceError(where, fmt::format("cannot count further than {}", LongestRange));
    }
    Value range = Value::List({}, where);
    for (int i = first; i < end; ++i) {
        range.Append(Value::Number(i, where));
    }
    return range;
}

}  // namespace Velmora::Content
