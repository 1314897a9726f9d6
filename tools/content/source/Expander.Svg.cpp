// The reuse layer inside SVG files, where it is written as XML processing instructions.
#include "content/source/Expander.h"

#include "content/source/Functions.h"
#include "content/source/Yaml.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::Content {

namespace {

/// Takes the first word off the text, and the spaces after it.
std::string_view TakeWord(std::string_view& text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    const std::string_view word = text.substr(0, text.find_first_of(Spaces));
    // When no further word follows, the search finds nothing and the `min` empties the text. "item
    // in list" yields "item" and leaves "in list".
    text.remove_prefix(std::min(text.find_first_not_of(Spaces, word.size()), text.size()));
    return word;
}

/// What stands between the root element's tags.
std::string_view InsideOf(std::string_view svg)
{
    const std::size_t open = svg.find('>', svg.find("<svg"));
    const std::size_t close = svg.rfind("</svg>");
    // Text without a complete root element comes back whole. Searching for the last closing tag
    // keeps nested svg elements intact.
    return open == svg.npos || close == svg.npos || close < open ? svg : svg.substr(open + 1, close - open - 1);
}

}  // namespace

// Reads an SVG in one pass by recursive descent. ReadBlock alternates between markup and
// instructions, and conditions and loops call it again for their bodies. All of them share one
// position and one output. Blocks that are not live are still walked through, so that nested
// `end`s find their partners. The reader keeps references to the expander, the arguments and the
// file's text, so it must not outlive them.
class Expander::SvgReader {
public:
    SvgReader(Expander& expander, const SourceFile& file, const Value& arguments)
        : _expander(expander), _arguments(arguments), _at{file.Text(), file.Start()}
    {
    }

    std::string Read()
    {
        Scope scope;
        // Without a `params` instruction nothing would check the arguments. Binding an empty list
        // makes any argument fail as unknown.
        if (_at.Rest.find("<?params") == std::string_view::npos) {
            _expander.BindParameters({}, _arguments, scope);
        }
        // At the top level nothing is open, so an `end` or `else` that comes back here has no
        // partner.
        if (const std::string_view stray = ReadBlock(scope, true); !stray.empty()) {
            throw SourceError(_at.Where, fmt::format("<?{}?> belongs to nothing", stray));
        }
        return _output;
    }

private:
    struct Position {
        std::string_view Rest;
        Location Where;
    };

    // Moves the text and the line number on together, which keeps error locations right. A length
    // of `npos` takes all the rest.
    std::string_view Take(std::size_t length)
    {
        const std::string_view taken = _at.Rest.substr(0, length);
        _at.Rest.remove_prefix(taken.size());
        _at.Where.Line += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
        return taken;
    }

    /// Copies up to the next instruction, a line at a time so that a fault is reported at its own line.
    void ReadMarkup(const Scope& scope, bool isLive)
    {
        while (!_at.Rest.empty() && !_at.Rest.starts_with("<?")) {
            if (_at.Rest.starts_with("<!--")) {
                const std::string_view comment = Take(_at.Rest.find("-->"));
                // The comment is dropped but its line breaks are kept. Names and instructions
                // inside it have no effect.
                _output.append(isLive ? std::count(comment.begin(), comment.end(), '\n') : 0, '\n');
                Take(std::string_view("-->").size());
                continue;
            }
            const Location where = _at.Where;
            // Searching from 1 lets a piece begin with its line break and stop before the next
            // one, so each turn takes at least one character.
            const std::string_view line = _at.Rest.substr(0, _at.Rest.find('\n', 1));
            const std::string_view text = Take(std::min({line.find("<?"), line.find("<!--"), line.size()}));
            if (isLive) {
                // A piece that begins with a line break has its text on the following line.
                const Location start{where.File, where.Line + (text.starts_with('\n') ? 1 : 0)};
                _output += Interpolate(text, start, _expander.LookupIn(scope)).As<std::string>();
            }
        }
    }

    /// Reads up to an `end` or `else` of its own, and tells which it was. A block that is not live is only passed over.
    std::string_view ReadBlock(Scope& scope, bool isLive)
    {
        for (ReadMarkup(scope, isLive); !_at.Rest.empty(); ReadMarkup(scope, isLive)) {
            const Location where = _at.Where;
            // Starts behind the opening mark, so that its question mark cannot also count as part
            // of the closing one.
            const std::size_t close = _at.Rest.find("?>", 2);
            if (close == std::string_view::npos) {
                throw SourceError(where, "'<?' is not closed");
            }
            std::string_view text = Take(close + 2).substr(2, close - 2);
            const std::string_view name = TakeWord(text);
            // Hands the closer to whoever opened the block. Only the caller knows whether an
            // `else` is allowed.
            if (name == "end" || name == "else") {
                return name;
            }
            // Conditions and loops are followed even in a dead block, because their `end` would
            // otherwise close the wrong one. Other instructions there are skipped unread.
            if (name == "if") {
                ReadCondition(text, where, scope, isLive);
            } else if (name == "for") {
                ReadLoop(text, where, scope, isLive);
            } else if (isLive) {
                Obey(name, text, where, scope);
            }
        }
        return {};
    }

    void Obey(std::string_view name, std::string_view text, Location where, Scope& scope)
    {
        if (name == "params") {
            // Parameters and `let` names go into the scope of the block they stand in, and are not
            // seen outside it.
            _expander.BindParameters(ParseYaml(text, where), _arguments, scope);
        } else if (name == "let") {
            _expander.BindNames(ParseYaml(text, where), scope);
        } else if (name == "use") {
            // TakeWord shortens `text`, so the path must be taken before the rest is parsed as the
            // arguments.
            const Value path = Interpolate(TakeWord(text), where, _expander.LookupIn(scope));
            const Value arguments = _expander.ExpandOrNull(ParseYaml(text, where), scope).At(where);
            // The template's root element is stripped, since its content lands inside this
            // document's own root.
            _output += InsideOf(_expander.UseTemplate(path, arguments, scope).As<std::string>());
        } else if (name != "xml") {
            // The XML declaration is accepted but not copied to the output.
            static constexpr std::string_view Known[] = {"params", "let", "use", "if", "else", "for", "end"};
            throw SourceError(where, DescribeUnknown("instruction", name, Known));
        }
    }

    void ReadCondition(std::string_view text, Location where, const Scope& scope, bool isLive)
    {
        // Testing `isLive` first keeps a condition in a dead block from being evaluated, where its
        // names may not be bound.
        const bool holds = isLive && IsTrue(Evaluate(text, where, _expander.LookupIn(scope)));
        Scope inner{.Parent = &scope};
        const std::string_view closer = ReadBlock(inner, holds);
        // At most one of the two branches is live. A second `else` is no `end`, so it is reported
        // against the opening instruction.
        ExpectEnd(closer == "else" ? ReadBlock(inner, isLive && !holds) : closer, where);
    }

    void ReadLoop(std::string_view text, Location where, const Scope& scope, bool isLive)
    {
        const std::string_view name = TakeWord(text);
        if (TakeWord(text) != "in") {
            throw SourceError(where, "a loop is written <?for name in count-or-list?>");
        }
        // In a dead block the domain is null and has no items, so the body is only passed over.
        Value domain = isLive ? Evaluate(text, where, _expander.LookupIn(scope)).At(where) : Value();
        domain = domain.IsNumber() ? MakeRange(0, domain.As<int>(), where) : domain;

        const Position start = _at;
        Scope turn{.Parent = &scope};
        for (const Value& item : domain.Items()) {
            turn.Names.Set(name, item);
            ReadBlock(turn, true);
            // Goes back to the start of the body, so each turn reads the same text again with the
            // next item bound.
            _at = start;
        }
        // One last dead pass moves beyond the body. It also covers a loop without items, and
        // checks the closer once for all turns.
        ExpectEnd(ReadBlock(turn, false), where);
    }

    static void ExpectEnd(std::string_view closer, Location opened)
    {
        if (closer != "end") {
            // Reports the opening instruction, since by now the reading has reached the end of the
            // text or a wrong closer.
            throw SourceError(opened, "<?end?> is missing");
        }
    }

    Expander& _expander;
    const Value& _arguments;
    Position _at;
    std::string _output;
};

Value Expander::ExpandSvg(const SourceFile& file, const Value& arguments)
{
    // The result is one text value located at the file's start; a use from another SVG takes its
    // inside from there.
    return Value::Text(SvgReader(*this, file, arguments).Read(), file.Start());
}

}  // namespace Velmora::Content
