/*
 * Parses hexadecimal colour text into channels from 0 to 1, and returns nothing for a wrong length
 * or digit.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace Velmora {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }

    const std::size_t digits = isShort ? 1 : 2;
    // Starts at 1 so that alpha stays opaque when the text leaves it out.
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) {
            return std::nullopt;
        }
        // A short digit counts as if doubled: "8" gives 8/15, the same as 0x88/255.
        channels[channel] = static_cast<float>(value) / (isShort ? 15.0f : 255.0f);
    }
    return FromVec4(channels);
}

}  // namespace Velmora
