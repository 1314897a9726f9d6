// Downloads bundles, and keeps them in the data folder for later runs.
#pragma once

#include "engine/assets/AssetBundle.h"

#include <cstdint>
#include <string_view>

namespace Velmora {

struct BundleDownload {
    /// Empty when the server's answer was not a bundle.
    std::shared_ptr<AssetBundle> Bundle;
    /// 0 when the cache served it.
    std::size_t DownloadedBytes = 0;
};

using DownloadHandle = TypedHandle<BundleDownload>;

/// A bundle's name is the last step of its address, without the ending. The cache is always ready.
namespace BundleCache {

/// `hash` tells the versions apart. `crc` is the CRC-32 of the file; 0 leaves it unchecked. The handle fails, with
/// the reason in `Error()`, when the request does or the file has another checksum.
DownloadHandle Download(std::string_view url, std::string_view hash, std::uint32_t crc);

void ClearAllVersions(std::string_view name);
void ClearOtherVersions(std::string_view name, std::string_view hash);

}  // namespace BundleCache
}  // namespace Velmora
