// Conversions between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Utf8 {

/// Each malformed sequence becomes one replacement character.
std::u32string Decode(std::string_view text);

std::string Encode(std::u32string_view text);

}  // namespace Velmora::Utf8
