// The HTTP client. No call blocks, and every request is answered exactly once, on the main thread, in a later frame.
#pragma once

#include "platform/base/Service.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Platform {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

/// One part of a multipart form. It is a file when it has a file name.
struct HttpFormPart {
    std::string Name;
    std::string Data;
    std::string FileName;
    std::string ContentType;
};

struct HttpRequest {
    std::string Method = "GET";
    /// HTTPS, or plain HTTP to this machine. Anything else, an empty address too, fails without touching the network.
    std::string Url;
    /// Sent only to the origin of `Url`: they do not follow a redirect elsewhere. Nor does a body.
    std::vector<HttpHeader> Headers;
    std::string Body;
    /// Sent in place of `Body` when not empty.
    std::vector<HttpFormPart> Form;
    /// For the whole exchange. With none, a download may take as long as bytes keep coming.
    std::optional<double> TimeoutSeconds = 10;
    /// A longer answer is a failure.
    std::size_t MaxResponseBytes = 32 * 1024 * 1024;

    /// Adds or replaces a header. Refuses, with false, a name or value that would break out of its line.
    bool SetHeader(std::string_view name, std::string_view value);
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    std::string Body;
    /// Why no whole answer came, or the status when that is an error; otherwise empty.
    std::string Error;
    /// The answer was longer than `HttpRequest::MaxResponseBytes`, and what came of it is dropped.
    bool IsTooLong = false;

    bool IsOk() const { return Status == 200; }
};

/// Whether the header can be sent as exactly one line.
bool IsWellFormed(const HttpHeader& header);

class Http : public Service<Http> {
public:
    using Callback = std::function<void(HttpResponse)>;

    /// Requests still in flight are abandoned unanswered.
    virtual ~Http() = default;

    virtual void Send(HttpRequest request, Callback onAnswer) = 0;

    /// Delivers the answers that have come. Once a frame.
    virtual void Poll() = 0;

    /// Whether an answer is awaited from the network.
    virtual bool IsBusy() const = 0;
};

}  // namespace Velmora::Platform
