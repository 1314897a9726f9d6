// One request and its answer, as libcurl carries them. A redirect is a new transfer, so each hop is checked alike.
#pragma once

#include "platform/net/Http.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

namespace Velmora::Platform {

class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, const std::filesystem::path& caFile);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _handle.get(); }

    /// The answer, once the library has finished with the transfer.
    HttpResponse TakeResponse(CURLcode result);

    /// The request to make next, when the answer is a redirect that is safe to follow.
    std::optional<HttpRequest> Redirected() const;

private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetConnection(const std::filesystem::path& caFile);
    void SetTimeouts();
    void SetHeaders();
    void SetContent();
    int Status() const;

    HttpRequest _request;
    std::string _body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> _form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Velmora::Platform
