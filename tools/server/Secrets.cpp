/*
 * Turns bytes from OpenSSL's generator into hexadecimal text.
 */
#include "server/Secrets.h"

#include "platform/base/Bytes.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Velmora::Server {

std::string MakeSecret(std::size_t digits)
{
    // Rounded up, as a byte gives two digits: 5 digits take 3 bytes, and the sixth is cut off.
    Bytes bytes((digits + 1) / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system gives no random bytes");
    }
    return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, digits);
}

}  // namespace Velmora::Server
