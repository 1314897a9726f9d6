/*
 * Reads a command's words from left to right by shrinking one view over its text. Word cuts off
 * the next run of non-blanks, and the typed readers build on it, so a word that fails to parse has
 * already been taken. TrailingSeconds works from the right end instead and has to come before
 * Rest, which empties the view. Nothing is copied until Rest or Verbatim, so the text must outlive
 * both the Arguments and the words it hands out.
 */
#include "drive/Arguments.h"

#include "platform/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Drive {
namespace {

constexpr std::string_view Blanks = " \t";
constexpr double LongestSeconds = 30 * 24 * 60 * 60;

std::string_view Trimmed(std::string_view text)
{
    // For nothing but blanks the search gives npos, which min turns into the full length. Below,
    // npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Number>
std::optional<Number> ParseFinite(std::string_view word)
{
    const std::optional<Number> number = ParseNumber<Number>(word);
    // Infinity and NaN count as malformed. Seconds relies on this, since NaN would pass both of
    // its range comparisons.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

[[noreturn]] void Reject(std::string_view expected, std::string_view word)
{
    throw Failure(word.empty() ? fmt::format("expected {}", expected)
                               : fmt::format("expected {}, not \"{}\"", expected, word));
}

}  // namespace

bool Arguments::IsEmpty() const
{
    return Trimmed(_text).empty();
}

std::string_view Arguments::Word(std::string_view what)
{
    if (IsEmpty()) {
        Reject(what, "");
    }
    // IsEmpty has ruled out npos here, so the count stays within the text.
    _text.remove_prefix(_text.find_first_not_of(Blanks));
    const std::string_view word = _text.substr(0, _text.find_first_of(Blanks));
    _text.remove_prefix(word.size());
    return word;
}

double Arguments::Number(std::string_view what)
{
    const std::string_view word = Word(what);
    if (const auto number = ParseFinite<double>(word)) {
        return *number;
    }
    Reject(fmt::format("a number for {}", what), word);
}

int Arguments::Integer(std::string_view what)
{
    const std::string_view word = Word(what);
    if (const auto number = ParseFinite<int>(word)) {
        return *number;
    }
    Reject(fmt::format("a whole number for {}", what), word);
}

int Arguments::Choice(std::initializer_list<std::string_view> choices)
{
    const std::string expected = fmt::format("{}", fmt::join(choices, "|"));
    const std::string_view word = Word(expected);
    // The position is the result: "off" among "on" and "off" gives 1. Callers index or cast with
    // it, so the order of their list matters.
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        Reject(expected, word);
    }
    return static_cast<int>(found - choices.begin());
}

double Arguments::Seconds()
{
    const double seconds = Number("SECONDS");
    if (seconds < 0 || seconds > LongestSeconds) {
        throw Failure(fmt::format("SECONDS must be from 0 to {}", LongestSeconds));
    }
    return seconds;
}

double Arguments::TrailingSeconds(double fallback)
{
    const std::string_view text = Trimmed(_text);
    const std::size_t gap = text.find_last_of(Blanks);
    // A lone word is left for the path, even if it is a number.
    if (gap == std::string_view::npos || !ParseFinite<double>(text.substr(gap + 1))) {
        return fallback;
    }
    // "my file 2.5" leaves "my file" and gives 2.5. Seconds still checks the range, so a trailing
    // -1 throws and does not become part of the path.
    _text = text.substr(0, gap);
    return Arguments(text.substr(gap)).Seconds();
}

std::string Arguments::Rest(std::string_view what)
{
    if (IsEmpty()) {
        Reject(what, "");
    }
    return std::string(Trimmed(std::exchange(_text, {})));
}

std::string Arguments::Verbatim()
{
    const std::string_view text = std::exchange(_text, {});
    // After Word the view starts at the blank that ended the word, and only that one is dropped.
    // The test for empty text keeps substr(1) from throwing.
    return std::string(text.empty() ? text : text.substr(1));
}

void Arguments::End() const
{
    if (!IsEmpty()) {
        Reject("nothing more", Trimmed(_text));
    }
}

}  // namespace Velmora::Drive
