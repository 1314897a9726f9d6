// Checksums. Digests are written as lower-case hexadecimal digits.
#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Velmora::Platform::Digest {

std::string Md5(ByteView bytes);
std::string Sha256(ByteView bytes);
std::uint32_t Crc32(ByteView bytes);

inline std::string Md5(std::string_view text)
{
    return Md5(AsBytes(text));
}

inline std::string Sha256(std::string_view text)
{
    return Sha256(AsBytes(text));
}

/// Reads the file piece by piece. None when it cannot be read.
std::optional<std::string> Md5OfFile(const std::filesystem::path& path);

}  // namespace Velmora::Platform::Digest
