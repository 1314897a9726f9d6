/*
 * Turns YAML text into a Value tree by way of yaml-cpp, with a line number on every value.
 * Expressions written as $(...) may hold characters that YAML would interpret, so they are swapped
 * for numbered marks before parsing and put back into keys and texts during conversion. ParseYaml
 * makes a new Reader for each text; ShieldExpressions fills the table that Unshield later reads,
 * so it has to run before Convert.
 */
#include "content/source/Yaml.h"

#include "platform/base/Numbers.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

namespace Velmora::Content {

namespace {

/// Stands on both sides of a shielded expression's number. It is the first private-use character, which no text has.
constexpr std::string_view Shield = "\uE000";
// The root has depth 0, so a value 200 levels below it is still accepted.
constexpr int DeepestNesting = 200;

class Reader {
public:
    explicit Reader(Location start) : _start(start) {}

    Value Read(std::string_view text)
    {
        // Unshield knows a mark only by this character, so one in the source itself could be taken
        // for a shielded expression.
        if (text.find(Shield) != text.npos) {
            throw SourceError(_start, "the character U+E000 is reserved");
        }
        try {
            return Convert(YAML::Load(ShieldExpressions(text)), _start, 0);
        } catch (const YAML::Exception& error) {
            // Gives the library's errors the same form as ours. A SourceError thrown by Convert is
            // not caught here and keeps its own place.
            throw SourceError(Locate(error.mark), error.msg);
        }
    }

private:
    Location Locate(const YAML::Mark& mark) const { return {_start.File, _start.Line + std::max(mark.line, 0)}; }

    // With M for the mark, "w: $(a * 2)" becomes "w: $M0M" and expression 0 is "(a * 2)". An
    // expression never spans lines, so the swap leaves the line numbers of the parsed text right.
    std::string ShieldExpressions(std::string_view text)
    {
        std::string shielded;
        for (std::size_t open = text.find("$("); open != text.npos; open = text.find("$(")) {
            const std::size_t close = FindClosingParenthesis(text, open + 1);
            shielded += text.substr(0, open + 1);
            if (close != text.npos) {
                shielded += fmt::format("{0}{1}{0}", Shield, _expressions.size());
                _expressions.push_back(text.substr(open + 1, close - open));
            }
            // Without a closing parenthesis only the text up to the "$" is passed over, and the
            // rest stays as written for YAML to read.
            text.remove_prefix((close == text.npos ? open : close) + 1);
        }
        return shielded += text;
    }

    std::string Unshield(std::string text) const
    {
        for (std::size_t open = text.find(Shield); open != text.npos; open = text.find(Shield, open)) {
            const std::size_t close = text.find(Shield, open + 1);
            // Starts out of range, so that a mark without a readable number ends the loop below
            // instead of picking an expression.
            std::size_t index = _expressions.size();
            std::from_chars(text.data() + open + Shield.size(), text.data() + text.size(), index);
            if (close == text.npos || index >= _expressions.size()) {
                break;
            }
            text.replace(open, close + Shield.size() - open, _expressions[index]);
        }
        return text;
    }

    static Value::Tag ReadTag(const std::string& tag, Location where)
    {
        using enum Value::Tag;
        // yaml-cpp reports "?" for a plain node and "!" for a quoted scalar; neither is a tag that
        // someone wrote.
        if (tag.size() <= 1) {
            return None;
        }
        // The two arrays are matched by index, so a new tag goes at the same position in both.
        static constexpr std::string_view Names[] = {"!required", "!remove", "!replace", "!append"};
        static constexpr Value::Tag Tags[] = {Required, Remove, Replace, Append};
        const auto found = std::find(std::begin(Names), std::end(Names), tag);
        if (found == std::end(Names)) {
            throw SourceError(where, DescribeUnknown("tag", tag, Names));
        }
        return Tags[found - std::begin(Names)];
    }

    Value ConvertScalar(const YAML::Node& node, Location where) const
    {
        const std::string& text = node.Scalar();
        // Quotes keep a scalar a text, so "true" or "12" in quotes is neither a boolean nor a
        // number.
        if (const bool isQuoted = node.Tag() == "!"; !isQuoted) {
            if (text == "true" || text == "false") {
                return Value::Bool(text == "true", where);
            }
            if (const auto number = ParseNumber<double>(text); number && std::isfinite(*number)) {
                // The original text goes along as the spelling, so 01 counts as 1 but still reads
                // as "01".
                return Value::Number(*number, where, text);
            }
        }
        return Value::Text(Unshield(text), where);
    }

    Value ConvertMap(const YAML::Node& node, Location where, int depth) const
    {
        Value map = Value::Map(where);
        for (const auto& entry : node) {
            const Location keyPlace = Locate(entry.first.Mark());
            if (!entry.first.IsScalar()) {
                throw SourceError(keyPlace, "a key must be a text");
            }
            // Restored before the check for duplicates: two equal expressions carry different
            // numbers while shielded and would pass as different keys.
            const std::string key = Unshield(entry.first.Scalar());
            if (map.Has(key)) {
                throw SourceError(keyPlace, fmt::format("'{}' is given twice", key));
            }
            map.Set(key, Convert(entry.second, keyPlace, depth + 1), keyPlace);
        }
        return map;
    }

    /// `owner` is the place of the key or list above, since an empty value has no place of its own.
    Value Convert(const YAML::Node& node, Location owner, int depth) const
    {
        const Location where = node.IsNull() ? owner : Locate(node.Mark());
        if (depth > DeepestNesting) {
            throw SourceError(where, "nested too deeply");
        }
        Value value = Value::Null(where);
        if (node.IsScalar()) {
            value = ConvertScalar(node, where);
        } else if (node.IsMap()) {
            value = ConvertMap(node, where, depth);
        } else if (node.IsSequence()) {
            value = Value::List({}, where);
            for (const YAML::Node& item : node) {
                value.Append(Convert(item, where, depth + 1));
            }
        }
        // Tagged last, since the branches above replace the whole value. A tag that ReadTag does
        // not know fails here, at the place of the node.
        return value.Tagged(ReadTag(node.Tag(), where));
    }

    Location _start;
    // Views into the text given to Read, which must outlive the conversion.
    std::vector<std::string_view> _expressions;
};

}  // namespace

Value ParseYaml(std::string_view text, Location start)
{
    return Reader(start).Read(text);
}

// `open` must be the index of the opening parenthesis. Parentheses inside quotes do not count: in
// ("a)" + (b)) the one at index 3 is skipped, the depth goes 1, 2, 1, 0 and the result is 11. The
// search gives up with npos at the end of the line or text.
std::size_t FindClosingParenthesis(std::string_view text, std::size_t open)
{
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < text.size() && text[i] != '\n'; ++i) {
        if (quote != 0) {
            quote = text[i] == quote ? '\0' : quote;
        } else if (text[i] == '\'' || text[i] == '"') {
            quote = text[i];
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return i;
        }
    }
    return text.npos;
}

}  // namespace Velmora::Content
