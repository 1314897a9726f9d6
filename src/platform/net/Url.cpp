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

std::string LowerCasePart(CURLU* url, CURLUPart part)
{
    char* raw = nullptr;
    curl_url_get(url, part, &raw, CURLU_DEFAULT_PORT);
    const CurlText owned(raw, curl_free);
    std::string text = raw ? raw : "";
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

/// Uses the parser of the library that will connect, so that the two cannot disagree about the host.
std::optional<Origin> OriginOf(std::string_view address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (address.find('\0') != std::string_view::npos ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) {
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
    return plain ? std::string(plain.get(), static_cast<std::size_t>(length)) : "";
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
    return origin && origin == OriginOf(second);
}

}  // namespace Velmora::Platform::Url
