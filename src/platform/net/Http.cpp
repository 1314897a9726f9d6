/*
 * Checks headers before they are stored, so that a line break in a name or value cannot start
 * another header.
 */
#include "platform/net/Http.h"

#include <algorithm>

namespace Velmora::Platform {
namespace {

constexpr unsigned char Delete = 0x7f;

bool IsNameCharacter(unsigned char c)
{
    return c > ' ' && c < Delete && c != ':' && c != ';';
}

bool IsValueCharacter(unsigned char c)
{
    // Bytes from 0x80 up pass, so UTF-8 values are allowed, while CR, LF and NUL are refused.
    return c == '\t' || (c >= ' ' && c != Delete);
}

}  // namespace

bool IsWellFormed(const HttpHeader& header)
{
    return !header.Name.empty() && std::ranges::all_of(header.Name, IsNameCharacter) &&
           std::ranges::all_of(header.Value, IsValueCharacter);
}

bool HttpRequest::SetHeader(std::string_view name, std::string_view value)
{
    HttpHeader header{std::string(name), std::string(value)};
    if (!IsWellFormed(header)) {
        return false;
    }
    // The check comes first, so a refused value leaves the old header in place.
    std::erase_if(Headers, [name](const HttpHeader& other) { return other.Name == name; });
    Headers.push_back(std::move(header));
    return true;
}

}  // namespace Velmora::Platform
