/*
 * Computes digests with OpenSSL and the CRC with zlib. The digests of memory and of files share
 * one hasher, which its constructor starts, which takes bytes in any number of pieces, and which
 * is finished once.
 */
#include "platform/base/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Velmora::Platform::Digest {
namespace {

class Hasher {
public:
    explicit Hasher(const EVP_MD* algorithm)
    {
        if (!_context || EVP_DigestInit_ex(_context.get(), algorithm, nullptr) != 1) {
            throw std::runtime_error("the system's cryptography library lacks a digest that the game needs");
        }
    }

    Hasher& Add(ByteView bytes)
    {
        EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size());
        return *this;
    }

    // Ends the digest, so nothing may be added afterwards. Only the first `length` bytes are
    // filled: MD5's 16 give 32 digits, SHA-256's 32 give 64.
    std::string Finish()
    {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned length = 0;
        EVP_DigestFinal_ex(_context.get(), digest.data(), &length);
        return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5(ByteView bytes)
{
    return Hasher(EVP_md5()).Add(bytes).Finish();
}

std::string Sha256(ByteView bytes)
{
    return Hasher(EVP_sha256()).Add(bytes).Finish();
}

std::uint32_t Crc32(ByteView bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

std::optional<std::string> Md5OfFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    Hasher hasher(EVP_md5());
    std::array<char, 16 * 1024> piece{};
    while (file) {
        file.read(piece.data(), piece.size());
        // The last read may come up short, so `gcount` tells how much is new: 20000 bytes arrive
        // as 16384 and then 3616.
        hasher.Add(AsBytes({piece.data(), static_cast<std::size_t>(file.gcount())}));
    }
    // Only reaching the end counts as success. A file that did not open skips the loop without the
    // end mark and gives none, while an empty one gives the digest of no bytes.
    if (file.bad() || !file.eof()) {
        return std::nullopt;
    }
    return hasher.Finish();
}

}  // namespace Velmora::Platform::Digest
