// Text in the exact forms that servers and saved files expect, and localised text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TextUtils {

inline constexpr std::string_view DEFAULT_STRING_TABLE_NAME = "Language";

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view text);

/// The entry in the selected language, with `arguments` in its {0}, {1}, ... placeholders.
std::string GetLocalizedString(std::string_view key, const std::vector<std::string>& arguments = {});
/// The entry without arguments. It is English only until a language has been selected.
std::string GetEnglishValueOf(std::string_view key);

/// Lenient: whatever follows an address is ignored.
bool VerifyEmailThroughRegular(std::string_view email);

/// A decimal integer with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);
/// Drops the pieces that are not integers.
std::vector<int> ParseInts(std::string_view text, std::string_view separator = ",");
std::string FormatInts(std::span<const int> numbers, std::string_view separator = ",");

/// Keeps empty pieces, but an empty text has none.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string_view TrimEnd(std::string_view text);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace Velmora::TextUtils
