// Reads JSON that comes from outside, and so may be anything.
#pragma once

#include "platform/base/JsonFwd.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Velmora {

namespace JsonUtils {

/// Copying and printing a document recurse, so a deeper one counts as unreadable.
inline constexpr int MaxDepth = 64;

class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value. Throws `SyntaxError`.
Json ParseValue(std::string_view text);

/// A loose dictionary; nothing for a text that is not a JSON object.
std::optional<Json> Parse(std::string_view text);

/// On one line. Bytes that are not UTF-8 become replacement characters.
std::string Serialize(const Json& value);

/// The length of what `Serialize` writes of the value, found without writing it, which takes a while for text full of
/// control characters.
std::size_t SerializedLength(const Json& value);

/// For a text that is empty while it is not known.
Json TextOrNull(std::string_view text);

}  // namespace JsonUtils
}  // namespace Velmora
