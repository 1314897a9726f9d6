/*
 * Expands YAML and SVG sources that contain expressions, templates, loops and conditions, and
 * compares the outcome with plain text or an expected fault. The fixture puts a palette and a card
 * template into a temporary folder; Expand adds the source under test, reads the folder as a tree
 * and expands that one file. ExpectExpands and FaultOf both go through Expand. Sources go to
 * Area/Main.yaml unless a path is given, so a later call replaces the earlier source while the
 * files beside it stay.
 */
#include "content/source/Expander.h"

#include "content/source/Yaml.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Velmora::Content {
namespace {

using testing::HasSubstr;

class Reuse : public testing::Test {
protected:
    Reuse()
    {
        // A file in Shared is reached by its name in lower case, here $palette. The shade of -0.5
        // halves the red channel, so wine is #800000.
        Write("Shared/Palette.yaml", "red: '#ff0000'\nwine: $(shade(red, -0.5))");
        Write("Shared/Card.yaml", R"(params: {title: !required, width: 600, half: $(width / 2), content: []}
name: Card
size: [$width, $half]
tags: [a]
components: {Image: {Color: $palette.red, Sprite: Card}, Button: {}}
children:
  - {name: Head, children: [{name: Title, text: $title}]}
  - {name: Badge}
  - $content
)");
    }

    void Write(const std::string& path, std::string_view text) { _folder.Write(path, text); }

    Value Expand(std::string_view text, const std::string& path = "Area/Main.yaml")
    {
        Write(path, text);
        // Built anew after the write, so that the tree contains the source just added.
        const SourceTree tree(_folder.Path());
        return Expander(tree).Expand(*tree.Find(path));
    }

    void ExpectExpands(std::string_view source, std::string_view plain)
    {
        // Comparing JSON text makes quotes and layout of the YAML irrelevant. The plain side is
        // parsed but not expanded, so a dollar sign in it would stay as it is.
        EXPECT_EQ(Expand(source).ToJson().dump(), ParseYaml(plain, {}).ToJson().dump()) << source;
    }

    std::string FaultOf(std::string_view source, const std::string& path = "Area/Main.yaml")
    {
        try {
            // Returned as text instead of failing here, so that the caller's failed match shows
            // what the source expanded to.
            return "no fault in " + Expand(source, path).ToJson().dump();
        } catch (const SourceError& error) {
            return error.what();
        }
    }

private:
    TempFolder _folder;
};

TEST_F(Reuse, EvaluatesExpressions)
{
    // Some results worth knowing: -1 % 3 is 2, as the remainder takes the sign of the divisor; [1,
    // 2] * 5 + [0, 1] works item by item to [5, 11]; angles are in degrees; cycle wraps index 5 in
    // a list of two to item 1. In $car.id.model the name ends at id, which is text, so .model is
    // kept literally, and $$ gives one dollar sign.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"$(1 + 2 * 3 - 4 / 8)", "6.5"},
        {"$(10 - 3 - 2)", "5"},
        {"$(-1 % 3)", "2"},
        {"[$(max(1, n, 3)), $(n > 4 ? 'a: b' : 'c')]", "[5, 'a: b']"},
        {"$([1, 2] * n + [0, 1])", "[5, 11]"},
        {"[$(sin(180)), $(cos(60)), $(atan2(1, 1))]", "[0, 0.5, 45]"},
        {"[$(n <= 5), $(n < 5), $(n >= 6), $(not n == 5)]", "[true, false, false, false]"},
        {"$(has(car, 'wing') and car.wing.size or 'none')", "none"},
        {"[$car.size.y, $(car.size[-1]), $(get(car, 'x', 7)), $(cycle(car.size, n))]", "[3, 3, 7, 3]"},
        {"[$('road'[0]), $('road'[-1])]", "[r, d]"},
        {"Cars/$car.id.model costs $$$(pad(n, 3))", "Cars/van.model costs $005"},
        {"[$palette.wine, $(alpha(#fff, 0.5)), $(mix(#000, palette.red, 0.2)), $(hsv(120, 1, 1))]",
         "['#800000', '#ffffff80', '#330000', '#00ff00']"},
        {"[$(random('a', 1) == random('a', 1)), $(random('a', 1) == random('a', 2))]", "[true, false]"},
    };
    for (const auto& [expression, result] : cases) {
        // The doubled braces are how fmt writes single ones. The expressions share n = 5 and the
        // same car.
        ExpectExpands(fmt::format("let: {{n: 5, car: {{id: van, size: [2, 3]}}}}\ndo: {}", expression), result);
    }
}

TEST_F(Reuse, FillsATemplateAndMergesChangesOntoIt)
{
    // Arguments fill the card first, and a null one counts as not given, so half becomes 50. The
    // other keys are then merged on: a null keeps the template's value, a tagged one is appended
    // or removed, and new children follow those of the template. The override reaches inner nodes
    // by their path of names.
    ExpectExpands(R"(
use: ../Shared/Card
with: {title: Shop, width: 100, half: ~, content: [{name: A}, {name: B}]}
name: Offer
tags: !append [b]
components: {Image: {Color: blue, Sprite: ~}, Button: !remove}
children: [{name: C}]
override:
  Head/Title: {bold: true}
  Badge: !remove
)",
                  R"(
name: Offer
size: [100, 50]
tags: [a, b]
components: {Image: {Color: blue, Sprite: Card}}
children: [{name: Head, children: [{name: Title, text: Shop, bold: true}]}, {name: A}, {name: B}, {name: C}]
)");
    // Without the tag an empty list would add nothing and leave the card's children in place.
    EXPECT_THAT(Expand("{use: Shared/Card, with: {title: x}, children: !replace []}")["children"].Items(),
                testing::IsEmpty());
}

TEST_F(Reuse, RunsLoopsAndConditions)
{
    Write("Area/Parts.yaml", "let: {gap: 3}\ntemplates: {Pair: {params: {n: 1}, do: [$n, $(n + gap)]}}");
    // Has no name of its own; used as a template, it gets Coin from its file name.
    Write("Area/Coin.prefab.yaml", "tag: coin");
    // A loop in a list is spliced into it, one level deep, hence the double brackets around $x and
    // $y. With [v, k] the value comes before the key: a gives w = 2 and is dropped, b gives 4. A
    // false condition without an else removes its key, zero counts as false, and k1: 9 wins over
    // the k1 merged in by the loop.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[a, {repeat: 2, name: S$i}, b]", "[a, {name: S0}, {name: S1}, b]"},
        {"{repeat: 2, as: y, do: {for: x, in: 2, do: [[$x, $y]]}}", "[[0, 0], [1, 0], [0, 1], [1, 1]]"},
        {"{for: [v, k], in: {a: 1, b: 2}, let: {w: $(v * 2)}, if: $(w > 2), $k: $w}", "[{b: 4}]"},
        {"{a: {if: false, x: 1}, b: {if: 0, then: 1, else: 2}, c: [{if: true, then: [1, 2]}]}", "{b: 2, c: [1, 2]}"},
        {"{let: {p: [1, 2]}, do: [$p, ...$p]}", "[[1, 2], 1, 2]"},
        {"{a: 0, <<: {repeat: 2, k$i: $i}, k1: 9}", "{a: 0, k0: 0, k1: 9}"},
        {"{let: {w: 4}, templates: {Row: {size: $w}}, rows: [{use: Row}]}", "{rows: [{size: 4}]}"},
        {"[{use: ./Parts#Pair, with: {n: 2}}, {use: Area/Coin.prefab}]", "[2, 5, {tag: coin, name: Coin}]"},
    };
    for (const auto& [source, plain] : cases) {
        ExpectExpands(source, plain);
    }
}

TEST_F(Reuse, ValuesKeepThePlaceWhereTheyWereWritten)
{
    const Value card = Expand("use: Shared/Card\nwith:\n  title: Shop");
    // Leads through Head and Title to the text. The argument keeps the line in Main.yaml where it
    // was passed, although the template placed it.
    const Location argument = card["children"].Items()[0]["children"].Items()[0]["text"].Where();
    const Location own = card["components"]["Image"]["Sprite"].Where();
    EXPECT_EQ(fmt::format("{}:{} {}:{}", argument.File, argument.Line, own.File, own.Line),
              "Area/Main.yaml:3 Shared/Card.yaml:5");
}

TEST_F(Reuse, ReportsFaultsWithFileAndLine)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a: 1\nb: [1, 2\nc: 3", "Main.yaml:3: "},
        {"a: 1\na: 2", "Main.yaml:2: 'a' is given twice"},
        {"let: {width: 1}\na: $widht", "Main.yaml:2: unknown name 'widht'; did you mean 'width'?"},
        {"\na: $palette.rde", "Main.yaml:2: unknown field 'rde'"},
        {"a: $(1 +)", "Main.yaml:1: expected a value at the end"},
        {"a: $(1 / 0)", "Main.yaml:1: the result is not a finite number"},
        {"a: $([1][1])", "Main.yaml:1: a list of 1 has no item 1"},
        {"a: {if: wide, b: 1}", "Main.yaml:1: a condition is written"},
        {"\nuse: Shared/Cart", "Main.yaml:2: unknown template 'Shared/Cart'; did you mean 'Shared/Card'?"},
        {"\nuse: Shared/Card", "Main.yaml:2: the parameter 'title' must be given"},
        {"use: Shared/Card\nwith: {title: a, wide: 1}", "Main.yaml:2: unknown parameter 'wide'"},
        {"use: Shared/Card\nwith: {title: a, width: a}",
         "Card.yaml:1: expected a number, found 'a'\n    content/Area/Main.yaml:1"},
        {"use: Shared/Card\nwith: {title: a}\noverride: {Head/Name: {}}", "Main.yaml:3: unknown child 'Name'"},
        {"use: Area/Main", "Main.yaml:1: templates use one another without end"},
        {"&self [*self]", "Main.yaml:1: nested too deeply"},
    };
    for (const auto& [source, fault] : cases) {
        EXPECT_THAT(FaultOf(source), HasSubstr(fault));
    }
}

TEST_F(Reuse, WorksInsideSvg)
{
    Write("_Dot.svg", "<?params {r: 1}?><svg width='9'><c r='$r'/></svg>");
    // With n = 2 the first pass has i = 0 and takes the else branch, the second uses the dot with
    // r = 5. Only the content of the dot's root element is inserted, and the comment is dropped
    // before $no could be looked up.
    const Value svg = Expand("<?params {n: 2}?><svg fill='$palette.red'><!-- $no --><?for i in n?><?if i > 0?>"
                             "<?use _Dot.svg {r: $(i * 5)}?><?else?><g/><?end?><?end?></svg>",
                             "A.svg");
    EXPECT_EQ(svg.As<std::string>(), "<svg fill='#ff0000'><g/><c r='5'/></svg>");
    EXPECT_THAT(FaultOf("<svg>\n<g>\n<g fill='$nope'/>", "A.svg"), HasSubstr("A.svg:3: unknown name 'nope'"));
    EXPECT_THAT(FaultOf("<svg>\n<?for i in 2?></svg>", "A.svg"), HasSubstr("A.svg:2: <?end?> is missing"));
}

}  // namespace
}  // namespace Velmora::Content
