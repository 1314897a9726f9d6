// Reads YAML text into values.
#pragma once

#include "content/source/Value.h"

#include <string_view>

namespace Velmora::Content {

/// Parses without expanding anything. `start` is the place of the text's first line. Whatever stands inside `$( )` is
/// shielded from YAML, so an expression may hold commas, colons and brackets without quotes.
Value ParseYaml(std::string_view text, Location start);

/// The position of the parenthesis that closes the one at `open`, or `npos` if the line ends first.
std::size_t FindClosingParenthesis(std::string_view text, std::size_t open);

}  // namespace Velmora::Content
