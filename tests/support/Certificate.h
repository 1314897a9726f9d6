// A self-signed certificate for a test's TLS server.
#pragma once

#include "platform/system/ChildProcess.h"
#include "support/TempFolder.h"

#include <stdexcept>

namespace Velmora {

class Certificate {
public:
    /// The subject is as OpenSSL writes it: "IP:127.0.0.1" or "DNS:example.org".
    explicit Certificate(const std::string& subject = "IP:127.0.0.1")
    {
        const auto openssl = Platform::ChildProcess::Start(
            {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc", "-subj",
             "/CN=test", "-addext", "subjectAltName=" + subject, "-out", File(), "-keyout", KeyFile()},
            _folder / "log");
        if (!openssl || openssl->Wait(std::chrono::minutes(1)) != 0) {
            throw std::runtime_error("cannot make a certificate");
        }
    }

    std::filesystem::path File() const { return _folder / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return _folder / "key.pem"; }

private:
    TempFolder _folder;
};

}  // namespace Velmora
