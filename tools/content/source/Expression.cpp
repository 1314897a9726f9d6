/*
 * Works out the dollar substitutions in a text. Interpolate goes from one dollar sign to the next
 * and hands each `$(...)` to Evaluate, while a plain `$name` goes straight to the caller's lookup.
 * Evaluate runs a recursive descent parser with a method for each level of precedence, from `?:`
 * as the loosest down to single values. No tree is built: a method takes its part off the front of
 * the remaining text and returns its value at once.
 */
#include "content/source/Expression.h"

#include "content/source/Functions.h"
#include "content/source/Yaml.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Velmora::Content {

namespace {

bool IsDigit(char letter)
{
    return letter >= '0' && letter <= '9';
}

bool StartsName(char letter)
{
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_';
}

/// The letters, digits and underscores with which the text begins.
std::string_view LeadingWord(std::string_view text)
{
    return {text.begin(), std::find_if(text.begin(), text.end(), [](char c) { return !StartsName(c) && !IsDigit(c); })};
}

Value FieldOf(const Value& map, std::string_view key, Location where)
{
    // Moved to `where` first, so that an unknown field is reported at the expression that asked
    // for it.
    const Value located = map.At(where);
    if (const Value* field = located.Find(key)) {
        return *field;
    }
    std::vector<std::string_view> keys;
    for (const Value::Entry& entry : map.Entries()) {
        keys.push_back(entry.Key);
    }
    located.FailUnknown("field", key, keys);
}

/// Evaluates while it parses. The side of `and`, `or` or `?:` that does not count is parsed but not evaluated.
class Evaluator {
public:
    Evaluator(std::string_view text, Location where, const NameLookup& lookup)
        : _text(text), _rest(text), _where(where), _lookup(lookup)
    {
    }

    Value Run()
    {
        Value result = Conditional();
        SkipSpaces();
        if (!_rest.empty()) {
            FailExpecting("an operator");
        }
        return result;
    }

private:
    using Rule = Value (Evaluator::*)();

    [[noreturn]] void FailExpecting(std::string_view what) const
    {
        const std::string place = _rest.empty() ? "the end" : fmt::format("'{}'", _rest);
        throw SourceError(_where, fmt::format("expected {} at {} in $({})", what, place, _text));
    }

    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t"), _rest.size())); }

    std::string_view Take(std::size_t length)
    {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool Accept(std::string_view token)
    {
        SkipSpaces();
        // A word must match whole, so `or` is not found in `order`; a sign matches as a prefix.
        // Spaces stay skipped even without a match, which Primary relies on.
        const bool matches = StartsName(token[0]) ? LeadingWord(_rest) == token : _rest.starts_with(token);
        _rest.remove_prefix(matches ? token.size() : 0);
        return matches;
    }

    std::string_view AcceptAny(std::initializer_list<std::string_view> tokens)
    {
        // The first match wins, so a sign must be listed before its own prefix: with `<` ahead of
        // `<=`, `a <= b` would leave a stray `=`.
        const auto found = std::find_if(tokens.begin(), tokens.end(), [this](auto token) { return Accept(token); });
        return found == tokens.end() ? std::string_view() : *found;
    }

    void Expect(std::string_view token)
    {
        if (!Accept(token)) {
            FailExpecting(fmt::format("'{}'", token));
        }
    }

    Value ParseEvaluatingIf(bool counts, Rule rule)
    {
        // Joined with the old state, so that a branch that counts stays skipped inside one that
        // does not.
        const bool wasLive = std::exchange(_isLive, _isLive && counts);
        Value result = (this->*rule)();
        _isLive = wasLive;
        return result;
    }

    Value Conditional()
    {
        Value condition = Either();
        if (!Accept("?")) {
            return condition;
        }
        const bool holds = IsTrue(condition);
        // Both sides are parsed to get past them, but `n ? 10 / n : 0` does not divide when n is
        // 0. Recursion groups `a ? b : c ? d : e` from the right.
        Value whenTrue = ParseEvaluatingIf(holds, &Evaluator::Conditional);
        Expect(":");
        Value whenFalse = ParseEvaluatingIf(!holds, &Evaluator::Conditional);
        return holds ? whenTrue : whenFalse;
    }

    Value Either()
    {
        Value left = Both();
        while (!AcceptAny({"or", "||"}).empty()) {
            const Value right = ParseEvaluatingIf(!IsTrue(left), &Evaluator::Both);
            // Gives the deciding operand itself, not a Bool: `0 or 5` is 5, and `3 or x` is 3
            // without looking up x.
            left = IsTrue(left) ? left : right;
        }
        return left;
    }

    Value Both()
    {
        Value left = Negation();
        while (!AcceptAny({"and", "&&"}).empty()) {
            const Value right = ParseEvaluatingIf(IsTrue(left), &Evaluator::Negation);
            // Likewise `2 and 3` is 3, and `0 and x` is 0 without looking up x.
            left = IsTrue(left) ? right : left;
        }
        return left;
    }

    Value Negation()
    {
        // Binds looser than a comparison: `not a == b` means `not (a == b)`.
        return AcceptAny({"not", "!"}).empty() ? Comparison() : Value::Bool(!IsTrue(Negation()), _where);
    }

    Value Chain(std::initializer_list<std::string_view> operators, Rule operand)
    {
        Value left = (this->*operand)();
        // The loop groups from the left: `10 - 4 - 3` is 6 - 3, which gives 3.
        for (std::string_view sign = AcceptAny(operators); !sign.empty(); sign = AcceptAny(operators)) {
            const Value right = (this->*operand)();
            left = _isLive ? ApplyOperator(sign, left, right, _where) : Value();
        }
        return left;
    }

    Value Comparison() { return Chain({"==", "!=", "<=", ">=", "<", ">"}, &Evaluator::Sum); }
    Value Sum() { return Chain({"+", "-"}, &Evaluator::Product); }
    Value Product() { return Chain({"*", "/", "%"}, &Evaluator::Signed); }

    Value Signed()
    {
        if (!Accept("-")) {
            return Accessed();
        }
        const Value operand = Signed();
        // Multiplying by -1 makes the minus work on lists too: `-[1, 2]` gives [-1, -2].
        return _isLive ? ApplyOperator("*", Value::Number(-1), operand, _where) : Value();
    }

    Value Accessed()
    {
        Value value = Primary();
        while (true) {
            if (Accept(".")) {
                const std::string_view key = Take(LeadingWord(_rest).size());
                value = _isLive ? Member(value, key) : Value();
            } else if (Accept("[")) {
                const Value index = Conditional();
                Expect("]");
                value = _isLive ? Element(value, index.At(_where)) : Value();
            } else {
                return value;
            }
        }
    }

    Value Member(const Value& value, std::string_view key) const
    {
        // On a list, x, y, z and w stand for items 0 to 3; on a map they are ordinary keys. A list
        // too short for the axis fails in Element.
        const std::size_t axis = key.size() == 1 ? std::string_view("xyzw").find(key) : key.npos;
        if (value.IsList() && axis != key.npos) {
            return Element(value, Value::Number(static_cast<double>(axis), _where));
        }
        return FieldOf(value, key, _where);
    }

    Value Element(const Value& value, const Value& index) const
    {
        if (value.IsMap()) {
            return FieldOf(value, index.As<std::string>(), _where);
        }
        const Value list = value.At(_where);
        const std::string letters = list.IsText() ? list.As<std::string>() : "";
        const int count = static_cast<int>(list.IsText() ? letters.size() : list.Items().size());
        const int position = index.As<int>();
        // Negative positions count from the end. In a list of 4, -1 becomes place 3 and -4 place
        // 0, while -5 and 4 fail.
        if (position < -count || position >= count) {
            index.Fail(fmt::format("a list of {} has no item {}, in $({})", count, position, _text));
        }
        const int place = position < 0 ? position + count : position;
        return list.IsText() ? Value::Text(letters.substr(place, 1), _where) : list.Items()[place];
    }

    std::vector<Value> ListUpTo(std::string_view closer)
    {
        std::vector<Value> items;
        // The opening sign must already be taken. `[]` is fine, but a comma needs a value after
        // it, so `[1, 2,]` fails.
        while (!Accept(closer)) {
            if (!items.empty() && !Accept(",")) {
                FailExpecting(fmt::format("',' or '{}'", closer));
            }
            items.push_back(Conditional());
        }
        return items;
    }

    Value Primary()
    {
        if (Accept("(")) {
            Value inner = Conditional();
            Expect(")");
            return inner;
        }
        if (Accept("[")) {
            return Value::List(ListUpTo("]"), _where);
        }
        if (const std::string_view quote = AcceptAny({"'", "\""}); !quote.empty()) {
            // Taken raw, with its spaces and without escapes. If the closing quote is missing,
            // `find` gives npos, Take empties the rest and Expect fails.
            const std::string_view text = Take(_rest.find(quote));
            Expect(quote);
            return Value::Text(std::string(text), _where);
        }
        // A colour such as `#ff8800` needs no quotes. The failed attempts above have already
        // skipped any spaces.
        if (_rest.starts_with('#')) {
            return Value::Text(std::string(Take(1 + LeadingWord(_rest.substr(1)).size())), _where);
        }
        Accept("$");  // Not needed in here, but an easy habit.
        // Tested before numbers, because from_chars would also read names such as `inf` and `nan`.
        if (!_rest.empty() && StartsName(_rest[0])) {
            return Named(Take(LeadingWord(_rest).size()));
        }
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) {
            FailExpecting("a value");
        }
        Take(end - _rest.data());
        return Value::Number(number, _where);
    }

    Value Named(std::string_view name)
    {
        if (name == "true" || name == "false") {
            return Value::Bool(name == "true", _where);
        }
        if (name == "null") {
            return Value::Null(_where);
        }
        if (Accept("(")) {
            std::vector<Value> arguments = ListUpTo(")");
            return _isLive ? CallFunction(name, std::move(arguments), _where) : Value();
        }
        return _isLive ? _lookup(name, _where) : Value();
    }

    std::string_view _text;
    std::string_view _rest;
    Location _where;
    const NameLookup& _lookup;
    // False in a part that does not count. Operators, functions and lookups are then left out, so
    // such a part may use unknown names but still needs valid syntax.
    bool _isLive = true;
};

/// Takes what follows a dollar sign off the front of `text`, and gives its value.
Value TakeSubstitution(std::string_view& text, Location where, const NameLookup& lookup)
{
    if (text.starts_with('(')) {
        const std::size_t close = FindClosingParenthesis(text, 0);
        if (close == text.npos) {
            throw SourceError(where, "'$(' is not closed on its line");
        }
        const std::string_view expression = text.substr(1, close - 1);
        text.remove_prefix(close + 1);
        return Evaluate(expression, where, lookup);
    }
    if (text.empty() || !StartsName(text[0])) {
        // `$$` gives one dollar sign. In `$5` the dollar stands for itself, and the `5` is left to
        // the caller.
        text.remove_prefix(text.starts_with('$') ? 1 : 0);
        return Value::Text("$", where);
    }
    const std::string_view name = LeadingWord(text);
    text.remove_prefix(name.size());
    Value value = lookup(name, where);
    // A dot is followed only into a map or to an axis, so that "Cars/$name.model" keeps its ending.
    while (text.size() > 1 && text[0] == '.' && StartsName(text[1]) && (value.IsMap() || value.IsList())) {
        const std::string_view field = LeadingWord(text.substr(1));
        text.remove_prefix(1 + field.size());
        // Borrows the evaluator's rules for fields and axes, one step at a time, with a lookup
        // that answers with the value reached so far. The second step of `$car.size.x` is thus
        // evaluated as `car.x`.
        value = Evaluate(fmt::format("{}.{}", name, field), where, [&](auto, auto) { return value; });
    }
    return value;
}

}  // namespace

Value Evaluate(std::string_view expression, Location where, const NameLookup& lookup)
{
    return Evaluator(expression, where, lookup).Run();
}

Value Interpolate(std::string_view text, Location where, const NameLookup& lookup)
{
    const std::size_t length = text.size();
    std::string result;
    for (std::size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        // The length tells a dollar that opens the text from one that came to the front after an
        // earlier substitution. So `$a` alone keeps its type, while in `$a$b` both become text.
        const bool isAtStart = dollar == 0 && text.size() == length;
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        Value value = TakeSubstitution(text, where, lookup);
        if (isAtStart && text.empty()) {
            return value;
        }
        // The result is not scanned again, so a dollar sign inside a value stays as it is.
        result += value.At(where).As<std::string>();
    }
    return Value::Text(result += text, where);
}

bool IsTrue(const Value& value)
{
    switch (value.GetType()) {
    case Value::Type::Null:
        return false;
    case Value::Type::Bool:
        return value.As<bool>();
    case Value::Type::Number:
        return value.As<double>() != 0;
    case Value::Type::Text:
        // A text with something in it is true, even `0` or `false`.
        return !value.As<std::string>().empty();
    case Value::Type::List:
        return !value.Items().empty();
    case Value::Type::Map:
        return !value.Entries().empty();
    }
    return false;
}

}  // namespace Velmora::Content
