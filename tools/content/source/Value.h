// A piece of a YAML source that remembers where it was written.
#pragma once

#include "content/source/SourceError.h"
#include "platform/base/EnumNames.h"

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Content {

/// Copies are cheap, since they share their lists and maps until one is changed. Every accessor that meets the wrong
/// shape throws a `SourceError` with the value's file and line, so a kind reads its source without checks of its own:
///
///     part.AllowKeys({"size", "bevel"});
///     const glm::vec3 size = part["size"].As<glm::vec3>();
///     const float bevel = part.Get("bevel", 0.05f);
class Value {
public:
    enum class Type { Null, Bool, Number, Text, List, Map };

    /// The YAML tags that mean something to the reuse layer.
    enum class Tag { None, Required, Remove, Replace, Append };

    struct Entry;

    Value() = default;
    static Value Null(Location where = {});
    static Value Bool(bool value, Location where = {});
    /// `spelling` is what the number reads as where a text is wanted, so that a node can be named 01.
    static Value Number(double value, Location where = {}, std::string spelling = {});
    static Value Text(std::string value, Location where = {});
    static Value List(std::vector<Value> items, Location where = {});
    static Value Map(Location where = {});

    Type GetType() const { return _type; }
    bool IsNull() const { return _type == Type::Null; }
    bool IsBool() const { return _type == Type::Bool; }
    bool IsNumber() const { return _type == Type::Number; }
    bool IsText() const { return _type == Type::Text; }
    bool IsList() const { return _type == Type::List; }
    bool IsMap() const { return _type == Type::Map; }

    Location Where() const { return _where; }
    Tag GetTag() const { return _tag; }
    Value At(Location where) const;
    Value Tagged(Tag tag) const;

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected `what`, found ...".
    [[noreturn]] void FailExpecting(std::string_view what) const;
    /// Fails with "unknown `what` 'name'", and suggests the nearest of `known`.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  std::span<const std::string_view> known) const;

    /// T is bool, int, float, double, std::string, glm::vec2, glm::vec3, glm::vec4 or a named enumeration. One number
    /// stands for a vector of equal components.
    template <class T>
    T As() const;

    /// "#rgb", "#rrggbb" or "#rrggbbaa" as red, green, blue and alpha from 0 to 1.
    glm::vec4 AsColor() const;

    /// The items of a list. Null reads as an empty list.
    std::span<const Value> Items() const;
    /// The entries of a map, in the order written. Null reads as an empty map.
    std::span<const Entry> Entries() const;

    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The value of a key that must be there.
    const Value& operator[](std::string_view key) const;
    /// The value of a key, or null when it is absent.
    const Value& Optional(std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        const Value& value = Optional(key);
        return value.IsNull() ? fallback : value.As<T>();
    }

    /// Fails at the first key that is not one of these.
    void AllowKeys(std::span<const std::string_view> keys) const;
    void AllowKeys(std::initializer_list<std::string_view> keys) const { AllowKeys({keys.begin(), keys.size()}); }

    void Append(Value item);
    /// Replaces the key's value in its place, or adds it at the end. `where` is the line of the key.
    void Set(std::string_view key, Value value, Location where = {});
    void Remove(std::string_view key);

    nlohmann::ordered_json ToJson() const;

    /// Compares what the values hold, not where they come from.
    bool operator==(const Value& other) const;

private:
    Value(Type type, Location where) : _type(type), _where(where) {}

    std::vector<Entry>& OwnEntries();

    Type _type = Type::Null;
    Tag _tag = Tag::None;
    Location _where;
    double _number = 0;
    std::string _text;
    std::shared_ptr<std::vector<Value>> _items;
    std::shared_ptr<std::vector<Entry>> _entries;
};

struct Value::Entry {
    std::string Key;
    Content::Value Value;
    Location Where;  ///< Of the key.

    [[noreturn]] void FailUnknown(std::string_view what, std::span<const std::string_view> known) const;
};

template <class T>
T Value::As() const
{
    static_assert(NamedEnum<T>, "a value cannot be read as this type");
    if (!IsText()) {
        FailExpecting("a name");
    }
    std::vector<std::string_view> known;
    for (const auto& entry : EnumEntries<T>) {
        if (entry.Name == _text) {
            return entry.Value;
        }
        known.push_back(entry.Name);
    }
    FailUnknown("value", _text, known);
}

// clang-format off
template <> bool Value::As<bool>() const;
template <> int Value::As<int>() const;
template <> float Value::As<float>() const;
template <> double Value::As<double>() const;
template <> std::string Value::As<std::string>() const;
template <> glm::vec2 Value::As<glm::vec2>() const;
template <> glm::vec3 Value::As<glm::vec3>() const;
template <> glm::vec4 Value::As<glm::vec4>() const;
// clang-format on

/// The items of a list, none for null, and any other value as a list of one.
inline std::span<const Value> OneOrMany(const Value& value)
{
    return value.IsList() || value.IsNull() ? value.Items() : std::span(&value, 1);
}

/// "unknown `what` 'name'", with the nearest of `known` as a suggestion, or all of them when they are few.
std::string DescribeUnknown(std::string_view what, std::string_view name, std::span<const std::string_view> known);

}  // namespace Velmora::Content
