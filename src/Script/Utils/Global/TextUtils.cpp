/*
 * Turns text into digests, localised entries, integers, pieces, trimmed views and changed ASCII
 * case. Splitting and trimming return views into the caller's text, which must outlive them, while
 * the case changes build new strings. `ParseInts` runs each piece from `Split` through `ParseInt`.
 * The e-mail check keeps one compiled pattern for the life of the program.
 */
#include "Script/Utils/Global/TextUtils.h"

#include "Script/Utils/Values/StringConvertTo.h"
#include "engine/text/Localization.h"
#include "platform/base/Digest.h"

// `pcre2.h` picks the 8-bit functions by this macro, so it has to be defined before the include.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include <memory>

namespace Velmora::TextUtils {

namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";

using Pattern = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;
using Match = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

Pattern CompileEmailPattern()
{
    // The word characters are spelled out because \w leaves out combining marks.
    const std::string source =
        fmt::format(R"(^[{0}{1}]+(:?\.[{0}{1}]+)*@(?:[{0}](?:[{0}-]*[{0}])?\.)+[{0}](?:[{0}-]*[{0}])?)",
                    R"(\p{L}\p{Nd}\p{Mn}\p{Pc})", "!#$%&'*+/=?^_`{|}~-");
    int error = 0;
    PCRE2_SIZE offset = 0;
    return {
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), PCRE2_UTF, &error, &offset, nullptr),
        pcre2_code_free};
}

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string result(text);
    for (char& letter : result) {
        // Upper and lower case lie in two runs of 26 codes, so one offset serves: 'C' is 67, and
        // 67 - 65 + 97 is 99, 'c'. Bytes of multi-byte UTF-8 characters fall outside both runs and
        // stay as they are.
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

}  // namespace

std::string Md5(std::string_view text)
{
    return Platform::Digest::Md5(text);
}

std::string GetLocalizedString(std::string_view key, const std::vector<std::string>& arguments)
{
    return Localization::Get().Text(key, arguments);
}

std::string GetEnglishValueOf(std::string_view key)
{
    return GetLocalizedString(key);
}

bool VerifyEmailThroughRegular(std::string_view email)
{
    static const Pattern pattern = CompileEmailPattern();
    const Match match(pcre2_match_data_create_from_pattern(pattern.get(), nullptr), pcre2_match_data_free);
    // The match data is sized from the pattern, so a match gives a positive count. No match and
    // errors, such as text that is not valid UTF-8, are negative and count as a refusal.
    return pcre2_match(pattern.get(), reinterpret_cast<PCRE2_SPTR>(email.data()), email.size(), 0, 0, match.get(),
                       nullptr) > 0;
}

std::optional<int> ParseInt(std::string_view text)
{
    return Toolkit::StringConvertTo<int>::TryConvertWithType(text);
}

std::vector<int> ParseInts(std::string_view text, std::string_view separator)
{
    std::vector<int> numbers;
    for (std::string_view piece : Split(text, separator)) {
        // "1,x,4" gives {1, 4}, so a number's index need not be the position of its piece.
        if (const auto number = ParseInt(piece)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

std::string FormatInts(std::span<const int> numbers, std::string_view separator)
{
    return fmt::to_string(fmt::join(numbers, separator));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    if (text.empty()) {
        return pieces;
    }
    // An empty separator would be found at 0 and remove nothing, looping for ever, so it is ruled
    // out first and the text stays whole. "a,,b" gives "a", "" and "b"; "a," gives "a" and "".
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    // For a text of blanks alone the search gives `npos`, which `substr` would throw on; the
    // minimum turns it into the text's size.
    return TrimEnd(text.substr(std::min(text.find_first_not_of(Blanks), text.size())));
}

std::string_view TrimEnd(std::string_view text)
{
    // When there are only blanks, `npos` + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace Velmora::TextUtils
