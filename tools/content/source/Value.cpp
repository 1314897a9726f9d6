/*
 * Implements the value tree that sources are read into: typed construction, checked reading,
 * copy-on-write changes, comparison and JSON output. Readers go through As, Items and Entries,
 * which throw with the value's own place when the shape is wrong; lookups by key build on Entries.
 * Lists and maps sit behind shared pointers, so Append, Set and Remove first make sure that this
 * value is the sole owner of its storage.
 */
#include "content/source/Value.h"

#include "engine/base/Color.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Velmora::Content {

namespace {

// Below 2^53, up to which a double holds every whole number exactly, and well within a 64-bit
// integer.
constexpr double LargestExactInteger = 1e15;

bool IsWhole(double number)
{
    return std::abs(number) < LargestExactInteger && number == std::floor(number);
}

// A single number fills all components, so 2 read as a vec3 gives (2, 2, 2). A list must have
// exactly `Size` items.
template <int Size>
glm::vec<Size, float> ReadVector(const Value& value)
{
    if (value.IsNumber()) {
        return glm::vec<Size, float>(value.As<float>());
    }
    if (!value.IsList() || value.Items().size() != Size) {
        value.FailExpecting(fmt::format("a list of {} numbers", Size));
    }
    glm::vec<Size, float> vector;
    for (int i = 0; i < Size; ++i) {
        vector[i] = value.Items()[i].As<float>();
    }
    return vector;
}

// Counts the insertions, deletions and substitutions that turn `a` into `b`. One row of the usual
// table is enough: before each letter of `a`, row[j] holds the distance from the letters so far to
// the first j letters of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // Keeps the upper left cell before it is overwritten, and moves the first column on by one
        // deletion.
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Setting the bit of the space character folds ASCII capitals onto small letters, so a
            // difference in case costs nothing.
            const bool isSame = (letter | ' ') == (b[j] | ' ');
            diagonal = std::exchange(row[j + 1], std::min({row[j] + 1, row[j + 1] + 1, diagonal + (isSame ? 0 : 1)}));
        }
    }
    return row.back();
}

}  // namespace

std::string DescribeUnknown(std::string_view what, std::string_view name, std::span<const std::string_view> known)
{
    constexpr std::size_t MostListed = 24;
    const std::string message = fmt::format("unknown {} '{}'", what, name);
    const auto nearest = std::min_element(known.begin(), known.end(), [&](std::string_view a, std::string_view b) {
        return EditDistance(name, a) < EditDistance(name, b);
    });
    // Allows one edit for every three letters, rounded up. "bevl" has four letters and so allows
    // (4 + 2) / 3 = 2 edits; "bevel" is one away and is suggested.
    if (nearest != known.end() && EditDistance(name, *nearest) <= (name.size() + 2) / 3) {
        return fmt::format("{}; did you mean '{}'?", message, *nearest);
    }
    // A long list would bury the message, so only up to `MostListed` names are written out.
    if (known.empty() || known.size() > MostListed) {
        return message;
    }
    return fmt::format("{}; known are: {}", message, fmt::join(known, ", "));
}

Value Value::Null(Location where)
{
    return {Type::Null, where};
}

Value Value::Bool(bool value, Location where)
{
    Value result(Type::Bool, where);
    result._number = value ? 1 : 0;
    return result;
}

Value Value::Number(double value, Location where, std::string spelling)
{
    Value result(Type::Number, where);
    // Otherwise a computed -0.0 would read as "-0" in a text.
    result._number = value + 0.0;  // Turns a negative zero into a plain one.
    result._text = std::move(spelling);
    // Checked once the result exists, so that the error carries its place. Arithmetic that
    // overflows or divides by zero ends up here.
    if (!std::isfinite(value)) {
        result.Fail("the result is not a finite number");
    }
    return result;
}

Value Value::Text(std::string value, Location where)
{
    Value result(Type::Text, where);
    result._text = std::move(value);
    return result;
}

// Allocates even for no items. A value of type List therefore has a vector behind `_items`, which
// Items, ToJson and the comparison dereference without a check; Map keeps the same rule for
// `_entries`.
Value Value::List(std::vector<Value> items, Location where)
{
    Value result(Type::List, where);
    result._items = std::make_shared<std::vector<Value>>(std::move(items));
    return result;
}

Value Value::Map(Location where)
{
    Value result(Type::Map, where);
    result._entries = std::make_shared<std::vector<Entry>>();
    return result;
}

Value Value::At(Location where) const
{
    Value result = *this;
    result._where = where;
    return result;
}

Value Value::Tagged(Tag tag) const
{
    Value result = *this;
    result._tag = tag;
    return result;
}

void Value::Fail(std::string_view message) const
{
    throw SourceError(_where, message);
}

void Value::FailExpecting(std::string_view what) const
{
    // Null, lists and maps are described here first, because As<std::string> would fail on them
    // and call this method again without end.
    const std::string found = IsNull()   ? "nothing"
                              : IsList() ? fmt::format("a list of {}", _items->size())
                              : IsMap()  ? "a map"
                                         : fmt::format("'{}'", As<std::string>());
    Fail(fmt::format("expected {}, found {}", what, found));
}

void Value::FailUnknown(std::string_view what, std::string_view name, std::span<const std::string_view> known) const
{
    Fail(DescribeUnknown(what, name, known));
}

void Value::Entry::FailUnknown(std::string_view what, std::span<const std::string_view> known) const
{
    throw SourceError(Where, DescribeUnknown(what, Key, known));
}

template <>
bool Value::As<bool>() const
{
    if (!IsBool()) {
        FailExpecting("true or false");
    }
    return _number != 0;
}

template <>
double Value::As<double>() const
{
    if (!IsNumber()) {
        FailExpecting("a number");
    }
    return _number;
}

template <>
float Value::As<float>() const
{
    return static_cast<float>(As<double>());
}

template <>
int Value::As<int>() const
{
    // The range is checked before the cast, which would be undefined for a number that does not
    // fit. It is symmetric, so the lowest int, -2147483648, is refused too.
    if (!IsNumber() || !IsWhole(_number) || std::abs(_number) > std::numeric_limits<int>::max()) {
        FailExpecting("a whole number");
    }
    return static_cast<int>(_number);
}

template <>
std::string Value::As<std::string>() const
{
    if (IsBool()) {
        return _number != 0 ? "true" : "false";
    }
    // A number read from a source keeps its spelling, such as "01". A computed one has none and is
    // rounded to ten digits, so 0.1 + 0.2 reads as "0.3".
    if (IsNumber() && _text.empty()) {
        return fmt::format("{:.10g}", _number);
    }
    if (!IsText() && !IsNumber()) {
        FailExpecting("a text");
    }
    return _text;
}

template <>
glm::vec2 Value::As<glm::vec2>() const
{
    return ReadVector<2>(*this);
}

template <>
glm::vec3 Value::As<glm::vec3>() const
{
    return ReadVector<3>(*this);
}

template <>
glm::vec4 Value::As<glm::vec4>() const
{
    return ReadVector<4>(*this);
}

glm::vec4 Value::AsColor() const
{
    const std::optional<Color> color = IsText() ? Color::Parse(_text) : std::nullopt;
    if (!color) {
        FailExpecting("a colour such as \"#ffcc00\" (in quotes)");
    }
    return color->ToVec4();
}

// The span looks into the shared storage, so it must not be used after this value is changed or
// destroyed, unless another copy still holds that storage.
std::span<const Value> Value::Items() const
{
    if (IsNull()) {
        return {};
    }
    if (!IsList()) {
        FailExpecting("a list");
    }
    return *_items;
}

std::span<const Value::Entry> Value::Entries() const
{
    if (IsNull()) {
        return {};
    }
    if (!IsMap()) {
        FailExpecting("a map");
    }
    return *_entries;
}

const Value* Value::Find(std::string_view key) const
{
    for (const Entry& entry : Entries()) {
        if (entry.Key == key) {
            return &entry.Value;
        }
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const
{
    const Value* value = Find(key);
    if (!value) {
        Fail(fmt::format("'{}' is missing", key));
    }
    return *value;
}

const Value& Value::Optional(std::string_view key) const
{
    // One null shared by all callers, which lets a chain such as Optional("children").Items()
    // yield an empty list. It has no place, so a failure raised on it names no file or line.
    static const Value absent;
    const Value* value = Find(key);
    return value ? *value : absent;
}

// Null has no entries and passes.
void Value::AllowKeys(std::span<const std::string_view> keys) const
{
    for (const Entry& entry : Entries()) {
        if (std::find(keys.begin(), keys.end(), entry.Key) == keys.end()) {
            entry.FailUnknown("key", keys);
        }
    }
}

void Value::Append(Value item)
{
    // Copies the items when another value shares them, so that the other does not see the change.
    // A null has no items and turns into a list, while any other type fails in Items().
    if (!IsList() || _items.use_count() > 1) {
        const std::span<const Value> items = Items();
        _items = std::make_shared<std::vector<Value>>(items.begin(), items.end());
        _type = Type::List;
    }
    _items->push_back(std::move(item));
}

// Set and Remove reach the entries through here, which gives this value storage of its own first.
// Null becomes an empty map; other types that are not maps fail in Entries().
std::vector<Value::Entry>& Value::OwnEntries()
{
    if (!IsMap() || _entries.use_count() > 1) {
        const std::span<const Entry> entries = Entries();
        _entries = std::make_shared<std::vector<Entry>>(entries.begin(), entries.end());
        _type = Type::Map;
    }
    return *_entries;
}

void Value::Set(std::string_view key, Value value, Location where)
{
    std::vector<Entry>& entries = OwnEntries();
    // A key set without a place takes that of its value, which has to be read before the value is
    // moved into the entry below.
    Entry entry{std::string(key), {}, where.Line > 0 ? where : value._where};
    entry.Value = std::move(value);
    const auto old = std::find_if(entries.begin(), entries.end(), [&](const Entry& other) { return other.Key == key; });
    if (old == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *old = std::move(entry);
    }
}

void Value::Remove(std::string_view key)
{
    // An absent key is no error here; callers that want one must look first, as Merge does.
    std::erase_if(OwnEntries(), [&](const Entry& entry) { return entry.Key == key; });
}

// Keeps the order of map entries but drops places, tags and number spellings.
nlohmann::ordered_json Value::ToJson() const
{
    using Json = nlohmann::ordered_json;
    Json json;
    switch (_type) {
    case Type::Null:
        break;
    case Type::Bool:
        return As<bool>();
    case Type::Number:
        // Writes 2.0 as 2, and 2.5 as it is.
        return IsWhole(_number) ? Json(static_cast<std::int64_t>(_number)) : Json(_number);
    case Type::Text:
        return _text;
    case Type::List:
        json = Json::array();
        for (const Value& item : *_items) {
            json.push_back(item.ToJson());
        }
        break;
    case Type::Map:
        json = Json::object();
        for (const Entry& entry : *_entries) {
            json[entry.Key] = entry.Value.ToJson();
        }
        break;
    }
    return json;
}

bool Value::operator==(const Value& other) const
{
    if (_type != other._type) {
        return false;
    }
    if (IsList()) {
        return *_items == *other._items;
    }
    if (IsMap()) {
        // Compares entry by entry, so the same keys in another order make the maps unequal.
        return std::equal(_entries->begin(), _entries->end(), other._entries->begin(), other._entries->end(),
                          [](const Entry& a, const Entry& b) { return a.Key == b.Key && a.Value == b.Value; });
    }
    // Booleans live in `_number` as 0 or 1, and two nulls both hold 0 there, so one comparison
    // serves them as well as numbers.
    return IsText() ? _text == other._text : _number == other._number;
}

}  // namespace Velmora::Content
