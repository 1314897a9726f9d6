/*
 * Converts between UTF-8 bytes and code points, a whole string at a time. `Decode` calls
 * `TakeCodePoint` until its view is empty; every call removes at least one byte, so the loop ends
 * on malformed input too. Both directions share `LowestOfLength`: decoding rejects overlong forms
 * with it, encoding picks the length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace Velmora::Utf8 {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr int LongestSequence = 4;
constexpr int BitsPerTrailer = 6;
constexpr unsigned TrailerMark = 0x80;
constexpr unsigned TrailerBits = 0x3F;

/// By length in bytes: the lowest code point that needs that many.
constexpr std::array<char32_t, LongestSequence + 1> LowestOfLength = {0, 0, 0x80, 0x800, 0x10000};

int LeadingOnes(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsScalarValue(char32_t code)
{
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const int length = LeadingOnes(text.front());
    // The shift drops the length marker: 0xE2 has three leading ones, and 0xE2 & 0x1F leaves 2.
    char32_t code = static_cast<unsigned char>(text.front()) & (0xFFu >> length);
    text.remove_prefix(1);
    if (length == 0) {
        return code;
    }
    if (length == 1 || length > LongestSequence) {
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text`, so 0xE2 0x41 yields a replacement and
        // then 'A'.
        if (text.empty() || LeadingOnes(text.front()) != 1) {
            return Replacement;
        }
        code = code << BitsPerTrailer | (text.front() & TrailerBits);
        text.remove_prefix(1);
    }
    // 0xC0 0x80 gives 0, below the 0x80 that two bytes need, so it is replaced.
    return code >= LowestOfLength[length] && IsScalarValue(code) ? code : Replacement;
}

}  // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        codes += TakeCodePoint(text);
    }
    return codes;
}

std::string Encode(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t code : text) {
        int length = 1;
        while (length < LongestSequence && code >= LowestOfLength[length + 1]) {
            ++length;
        }
        // The cast keeps the low byte: 0xFF00 >> 3 is 0x1FE0, hence 0xE0, and U+20AC becomes E2 82
        // AC.
        const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
        bytes += static_cast<char>(lead | code >> BitsPerTrailer * (length - 1));
        for (int trailer = length - 2; trailer >= 0; --trailer) {
            bytes += static_cast<char>(TrailerMark | (code >> BitsPerTrailer * trailer & TrailerBits));
        }
    }
    return bytes;
}

}  // namespace Velmora::Utf8
