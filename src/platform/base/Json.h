// The game's JSON type, complete, the one way to read a number out of it, and a parse that bounds the nesting.
#pragma once

#include "platform/base/JsonFwd.h"
#include "platform/base/Numbers.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Velmora {

/// The library's conversions, but for numbers.
template <class T, class SFINAE>
struct JsonSerializer : nlohmann::adl_serializer<T, SFINAE> {
};

/// The number that the value holds, as a `T`: none when it holds no number, or one that `T` cannot hold.
template <Numeric T>
std::optional<T> NumberOf(const Json& value)
{
    // The library reports an unsigned number as an integer too, so it is asked first.
    if (const auto* natural = value.get_ptr<const Json::number_unsigned_t*>()) {
        return ConvertNumber<T>(*natural);
    }
    if (const auto* whole = value.get_ptr<const Json::number_integer_t*>()) {
        return ConvertNumber<T>(*whole);
    }
    if (const auto* real = value.get_ptr<const Json::number_float_t*>()) {
        return ConvertNumber<T>(*real);
    }
    return std::nullopt;
}

/// The number under a name of an object, or `fallback` when the object has no such member, or its member is no
/// number that a `T` can hold.
template <Numeric T>
T NumberOf(const Json& object, std::string_view name, T fallback)
{
    if (!object.is_object()) {
        return fallback;
    }
    const auto found = object.find(name);
    return found == object.end() ? fallback : NumberOf<T>(*found).value_or(fallback);
}

/// `get<int>()` and its kin, also inside `get<std::vector<int>>()` and the like, go through `NumberOf`.
template <class T>
requires Numeric<T> || std::is_enum_v<T>
struct JsonSerializer<T, void> : nlohmann::adl_serializer<T, void> {
    static void from_json(const Json& json, T& value)
    {
        if (!json.is_number()) {
            nlohmann::adl_serializer<T, void>::from_json(json, value);
            return;
        }
        using Held =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        const std::optional<Held> number = NumberOf<Held>(json);
        if (!number) {
            throw Json::type_error::create(302, "the number does not fit its type", &json);
        }
        value = static_cast<T>(*number);
    }
};

/// Thrown by `ParseJson` for a document nested deeper than it allows.
class JsonTooDeep : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Sees a document as `ParseJson` reads it, before each part is built, so that a reader can refuse it at once by
/// throwing.
class JsonWatch {
public:
    /// A value begins, inside `open` arrays and objects.
    virtual void Value(int open) = 0;
    /// A member of the innermost of `open` arrays and objects is named.
    virtual void Key(std::string_view name, int open) = 0;

protected:
    ~JsonWatch() = default;
};

/// `Json::parse(text)`, with its exceptions, but a value that lies inside more than `deepest` arrays and objects throws
/// `JsonTooDeep`, and what `watch` throws ends the parse. The time grows with the length of the text alone, whatever it
/// holds.
Json ParseJson(std::string_view text, int deepest, JsonWatch* watch = nullptr);

}  // namespace Velmora
