// The real HTTP client, on libcurl's multi interface.
#pragma once

#include "platform/net/Http.h"

#include <filesystem>
#include <memory>

namespace Velmora::Platform {

class CurlHttp final : public Http {
public:
    /// Servers' certificates are checked against `caFile`, or against the system's when it is empty.
    explicit CurlHttp(std::filesystem::path caFile = {});
    ~CurlHttp() override;

    void Send(HttpRequest request, Callback onAnswer) override;
    void Poll() override;
    bool IsBusy() const override;

private:
    class Session;

    std::unique_ptr<Session> _session;
};

}  // namespace Velmora::Platform
