/*
 * Prepares one libcurl easy handle for one request and turns what comes back into a response or a
 * follow-up request. The constructor sets the options and gives the handle this object's address,
 * so the object must outlive the transfer. Received bytes gather in `_body` until `TakeResponse`
 * moves them out with the result. The library is not told to follow redirects: `Redirected` builds
 * the next request for a new transfer, with a time-out reduced by the time this one took.
 */
#include "platform/net/CurlTransfer.h"

#include "platform/net/Url.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::Platform {
namespace {

constexpr int FirstErrorStatus = 400;
constexpr int TemporaryRedirect = 307;
constexpr int PermanentRedirect = 308;

/// A transfer without a time-out still ends when it has been silent for this long.
constexpr long StallSeconds = 30;

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, const std::filesystem::path& caFile) : _request(std::move(request))
{
    SetConnection(caFile);
    SetTimeouts();
    SetHeaders();
    SetContent();
    Set(CURLOPT_WRITEFUNCTION, Receive);
    Set(CURLOPT_WRITEDATA, this);
}

void CurlTransfer::SetConnection(const std::filesystem::path& caFile)
{
    Set(CURLOPT_URL, _request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (Url::IsLoopback(_request.Url)) {
        Set(CURLOPT_NOPROXY, "*");  // A proxy would carry plain HTTP off this machine.
    }
    if (!caFile.empty()) {
        Set(CURLOPT_CAINFO, caFile.c_str());
        // With a file given, the default certificate folder is switched off too, so that only the
        // authorities in the file count.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

void CurlTransfer::SetTimeouts()
{
    if (_request.TimeoutSeconds) {
        // At least 1 ms, because libcurl takes 0 as no limit. A budget that earlier hops have
        // overspent, say -0.2 s, becomes -200 and then 1, so the transfer times out almost at once
        // instead of running without a limit.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(*_request.TimeoutSeconds * 1000)));
    }
    Set(CURLOPT_CONNECTTIMEOUT, StallSeconds);
    // Less than 1 byte a second, held for `StallSeconds`, counts as silence and ends the transfer.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
}

void CurlTransfer::SetHeaders()
{
    const auto add = [this](const std::string& line) {
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    for (const HttpHeader& header : _request.Headers) {
        add(fmt::format("{}: {}", header.Name, header.Value));
    }
    // Empty ones keep the library from adding its own: a form's content type to any body, and a wait before large ones.
    if (_request.Form.empty()) {
        add("Content-Type:");
    }
    add("Expect:");
    Set(CURLOPT_HTTPHEADER, _headers.get());
    Set(CURLOPT_ACCEPT_ENCODING, "");
}

void CurlTransfer::SetContent()
{
    Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
    if (!_request.Form.empty()) {
        _form.reset(curl_mime_init(Handle()));
        for (const HttpFormPart& each : _request.Form) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, each.Name.c_str());
            curl_mime_data(part, each.Data.data(), each.Data.size());
            curl_mime_filename(part, each.FileName.empty() ? nullptr : each.FileName.c_str());
            curl_mime_type(part, each.ContentType.empty() ? nullptr : each.ContentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    } else if (!_request.Body.empty() || _request.Method == "POST") {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        // libcurl keeps only this pointer, so `_request.Body` must stay unchanged while the
        // transfer runs. The size is given separately, so the body may contain zero bytes.
        Set(CURLOPT_POSTFIELDS, _request.Body.data());
    }
}

std::size_t CurlTransfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer)
{
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const std::size_t length = size * count;
    // Refusing a chunk makes libcurl end the transfer with CURLE_WRITE_ERROR, which `TakeResponse`
    // reports as too long. An answer of exactly `MaxResponseBytes` still passes.
    if (self._body.size() + length > self._request.MaxResponseBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    self._body.append(data, length);
    return length;
}

int CurlTransfer::Status() const
{
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

HttpResponse CurlTransfer::TakeResponse(CURLcode result)
{
    if (result == CURLE_WRITE_ERROR) {
        return {.Error = "The answer is too long", .IsTooLong = true};
    }
    if (result != CURLE_OK) {
        return {.Error = curl_easy_strerror(result)};
    }
    const int status = Status();
    return {status, std::move(_body), status >= FirstErrorStatus ? fmt::format("HTTP {}", status) : ""};
}

std::optional<HttpRequest> CurlTransfer::Redirected() const
{
    const char* location = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &location);
    // A server elsewhere has no business sending the game to a service on this machine.
    if (!location || (Url::IsLoopback(location) && !Url::IsLoopback(_request.Url))) {
        return std::nullopt;
    }

    HttpRequest next = _request;
    next.Url = location;
    // A POST answered with 301, 302 or 303 goes on as a GET without its body; 307 and 308 keep
    // both method and body.
    if (next.Method == "POST" && Status() != TemporaryRedirect && Status() != PermanentRedirect) {
        next.Method = "GET";
        next.Body.clear();
        next.Form.clear();
    }
    if (!Url::HaveSameOrigin(_request.Url, next.Url)) {
        // This follows the change to GET above, so a POST answered with 302 may go on to another
        // origin, while one answered with 307 ends here.
        if (next.Method != "GET") {
            return std::nullopt;
        }
        next.Headers.clear();
    }
    if (next.TimeoutSeconds) {
        double spent = 0;
        curl_easy_getinfo(Handle(), CURLINFO_TOTAL_TIME, &spent);
        *next.TimeoutSeconds -= spent;
    }
    return next;
}

}  // namespace Velmora::Platform
