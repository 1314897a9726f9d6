// A level package that the server has released, and the answer that announces it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

struct OnlinePuzzleRelease {
    /// The address of the package's file.
    std::string resource;
    std::uint32_t dataVersion = 0;
    /// The CRC-32 of that file.
    std::uint32_t crc = 0;
    std::string assetFileHash;

    /// Missing members read as empty or 0. None for anything but an object whose members have the right types.
    static std::optional<OnlinePuzzleRelease> FromJson(std::string_view text);
    std::string ToJson() const;

    /// The 128-bit version hash as the download cache takes it, in lower case; none unless it is 32 hexadecimal digits.
    std::optional<std::string> GetHash() const;

    bool isNewThan(const std::optional<OnlinePuzzleRelease>& other) const
    {
        return !other || other->dataVersion < dataVersion;
    }

    std::string ToString() const;
    bool operator==(const OnlinePuzzleRelease&) const = default;
};

struct OnlinePuzzleReleaseRsp {
    OnlinePuzzleRelease defaultPackage;

    /// None unless the text holds a release.
    static std::optional<OnlinePuzzleReleaseRsp> FromJson(std::string_view text);

    std::string ToString() const { return defaultPackage.ToString(); }
};

}  // namespace Velmora
