#include "Script/Utils/Global/JsonUtils.h"

#include "platform/base/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Velmora::JsonUtils {
namespace {

/// Whether the text is UTF-8 by the strict rule by which `Serialize` reads it: no overlong form, no surrogate, nothing
/// beyond U+10FFFF.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        if (lead < 0xC2 || lead > 0xF4 || at + extra >= text.size()) {
            return false;
        }
        char32_t point = lead & (0x3F >> extra);
        for (std::size_t next = 1; next <= extra; ++next) {
            const auto follower = static_cast<unsigned char>(text[at + next]);
            if ((follower & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (follower & 0x3F);
        }
        constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (point < Least[extra] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
            return false;
        }
        at += extra + 1;
    }
    return true;
}

/// How JSON writes a character of text: nothing for one that it writes as it is.
std::string_view EscapeOf(unsigned char each, std::array<char, 6>& buffer)
{
    if (each >= 0x20 && each != '"' && each != '\\') {
        return {};
    }
    switch (each) {
    case '"':
        return R"(\")";
    case '\\':
        return R"(\\)";
    case '\b':
        return R"(\b)";
    case '\f':
        return R"(\f)";
    case '\n':
        return R"(\n)";
    case '\r':
        return R"(\r)";
    case '\t':
        return R"(\t)";
    default:
        break;
    }
    constexpr std::string_view Digits = "0123456789abcdef";
    buffer = {'\\', 'u', '0', '0', Digits[each >> 4], Digits[each & 0xF]};
    return {buffer.data(), buffer.size()};
}

/// Where the text goes: onto the end of a string, or only into a count of its length.
class Output {
public:
    explicit Output(std::string* text) : _text(text) {}

    void Put(std::string_view piece)
    {
        _length += piece.size();
        if (_text) {
            _text->append(piece);
        }
    }

    bool IsCounting() const { return !_text; }
    void Count(std::size_t length) { _length += length; }
    std::size_t Length() const { return _length; }

private:
    std::string* _text;
    std::size_t _length = 0;
};

void PutText(Output& out, const std::string& text)
{
    if (!IsUtf8(text)) {
        // Rare, and written with replacement characters as the library writes them.
        out.Put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
    std::array<char, 6> buffer{};
    if (out.IsCounting()) {
        std::size_t length = 2;
        for (const char each : text) {
            length += std::max(EscapeOf(static_cast<unsigned char>(each), buffer).size(), std::size_t{1});
        }
        out.Count(length);
        return;
    }
    out.Put("\"");
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::string_view escape = EscapeOf(static_cast<unsigned char>(text[at]), buffer); !escape.empty()) {
            out.Put(std::string_view(text).substr(plain, at - plain));
            out.Put(escape);
            plain = at + 1;
        }
    }
    out.Put(std::string_view(text).substr(plain));
    out.Put("\"");
}

template <class Number>
void PutNumber(Output& out, Number number)
{
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out.Put(std::string_view(digits.data(), end));
}

/// What the library writes on one line with replacement characters, in the same bytes, but for text at the speed of a
/// copy: the library prints each control character through `snprintf`, at some 800 instructions each, so that posting
/// the longest pack of events that the game writes cost three times as much as reading it.
void Put(Output& out, const Json& value)
{
    using Type = Json::value_t;
    switch (value.type()) {
    case Type::object:
    case Type::array: {
        const bool isObject = value.is_object();
        out.Put(isObject ? "{" : "[");
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) {
                out.Put(",");
            }
            if (isObject) {
                PutText(out, member.key());
                out.Put(":");
            }
            Put(out, *member);
        }
        out.Put(isObject ? "}" : "]");
        return;
    }
    case Type::string:
        PutText(out, value.get_ref<const std::string&>());
        return;
    case Type::number_integer:
        PutNumber(out, *value.get_ptr<const Json::number_integer_t*>());
        return;
    case Type::number_unsigned:
        PutNumber(out, *value.get_ptr<const Json::number_unsigned_t*>());
        return;
    case Type::number_float: {
        const double number = *value.get_ptr<const Json::number_float_t*>();
        if (!std::isfinite(number)) {
            out.Put("null");
            return;
        }
        // The library's own shortest form that reads back exactly, as its `dump` writes it.
        std::array<char, 64> digits{};
        const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
        out.Put(std::string_view(digits.data(), end));
        return;
    }
    case Type::boolean:
        out.Put(*value.get_ptr<const Json::boolean_t*>() ? "true" : "false");
        return;
    case Type::null:
        out.Put("null");
        return;
    default:
        // Kinds that no document holds.
        out.Put(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

}  // namespace

Json ParseValue(std::string_view text)
{
    try {
        return ParseJson(text, MaxDepth);
    } catch (const Json::exception& error) {
        throw SyntaxError(error.what());
    } catch (const JsonTooDeep& error) {
        throw SyntaxError(error.what());
    }
}

std::optional<Json> Parse(std::string_view text)
{
    try {
        Json value = ParseValue(text);
        return value.is_object() ? std::optional<Json>(std::in_place, std::move(value)) : std::nullopt;
    } catch (const SyntaxError&) {
        return std::nullopt;
    }
}

Json TextOrNull(std::string_view text)
{
    return text.empty() ? Json() : Json(text);
}

std::string Serialize(const Json& value)
{
    std::string text;
    Output out(&text);
    Put(out, value);
    return text;
}

std::size_t SerializedLength(const Json& value)
{
    Output out(nullptr);
    Put(out, value);
    return out.Length();
}

}  // namespace Velmora::JsonUtils
