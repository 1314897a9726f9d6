/*
 * Answers questions about addresses by taking them apart with libcurl's URL parser and comparing
 * the parts. `OriginOf` reduces an address to its scheme, host and port in lower case, and the
 * security, loopback and origin checks rest on that. An address that does not parse has no origin,
 * and those checks then answer false. Escaping and path splitting do not use the origin.
 */
#include "platform/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace Velmora::Platform::Url {
namespace {

struct Origin {
    std::string Scheme;
    std::string Host;
    std::string Port;

    bool operator==(const Origin&) const = default;
};

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;
using CurlUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Null when the address is malformed.
CurlUrl Parse(std::string_view address, unsigned flags = 0)
{
    CurlUrl url(curl_url(), curl_url_cleanup);
    // The C string passed on would end at an embedded NUL, and whatever follows it would go
    // unchecked.
    if (address.find('\0') != std::string_view::npos ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), flags) != CURLUE_OK) {
        url.reset();
    }
    return url;
}

std::string PartOf(CURLU* url, CURLUPart part)
{
    char* raw = nullptr;
    // The flag fills in the scheme's default port, so an https address without a port and one with
    // ":443" both give "443" and share an origin.
    curl_url_get(url, part, &raw, CURLU_DEFAULT_PORT);
    const CurlText owned(raw, curl_free);
    return raw ? raw : "";
}

std::string LowerCasePart(CURLU* url, CURLUPart part)
{
    std::string text = PartOf(url, part);
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

/// Uses the parser of the library that will connect, so that the two cannot disagree about the host.
std::optional<Origin> OriginOf(std::string_view address)
{
    const CurlUrl url = Parse(address);
    if (!url) {
        return std::nullopt;
    }
    return Origin{LowerCasePart(url.get(), CURLUPART_SCHEME), LowerCasePart(url.get(), CURLUPART_HOST),
                  LowerCasePart(url.get(), CURLUPART_PORT)};
}

bool IsLoopbackHost(const std::string& host)
{
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::string Escape(std::string_view text)
{
    // Given a length of 0, libcurl would measure the text with strlen, but a view need not end in
    // a NUL.
    if (text.empty()) {
        return {};
    }
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string Unescape(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    // The length is needed because "%00" decodes to a NUL, which would cut a plain C string short.
    return plain ? std::string(plain.get(), static_cast<std::size_t>(length)) : "";
}

std::vector<std::string> PathSegments(std::string_view url)
{
    const CurlUrl parsed = Parse(url, CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS | CURLU_ALLOW_SPACE);
    const std::string path = parsed ? PartOf(parsed.get(), CURLUPART_PATH) : "";
    std::vector<std::string> segments;
    for (std::size_t start = 0; start < path.size(); start += segments.back().size()) {
        // "/a/b" gives "/" from 0, "a/" from 1 and "b" from 3. A segment has at least one
        // character, so the loop ends.
        const std::size_t last = std::min(path.find('/', start), path.size());
        segments.push_back(path.substr(start, last - start + 1));
    }
    return segments;
}

bool IsSecure(std::string_view url)
{
    const std::optional<Origin> origin = OriginOf(url);
    return origin && (origin->Scheme == "https" || (origin->Scheme == "http" && IsLoopbackHost(origin->Host)));
}

bool IsLoopback(std::string_view url)
{
    const std::optional<Origin> origin = OriginOf(url);
    return origin && IsLoopbackHost(origin->Host);
}

bool HaveSameOrigin(std::string_view first, std::string_view second)
{
    const std::optional<Origin> origin = OriginOf(first);
    // Two malformed addresses would compare equal as empty optionals, hence the first test.
    return origin && origin == OriginOf(second);
}

}  // namespace Velmora::Platform::Url
