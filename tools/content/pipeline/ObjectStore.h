// A folder of compiled assets, each under the digest of what it was made from.
#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <set>
#include <string>

namespace Velmora::Content {

/// Several compilers may share one. Trouble with the disk throws.
class ObjectStore {
public:
    explicit ObjectStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Has(const std::string& digest) const;
    Bytes Read(const std::string& digest) const;
    void Write(const std::string& digest, ByteView bytes) const;
    void RemoveAllBut(const std::set<std::string>& digests) const;

private:
    std::filesystem::path _folder;
};

/// Readers see the old file or the new one, never a part. It is not synced, since all of it can be made again.
void ReplaceFile(const std::filesystem::path& path, ByteView bytes);

}  // namespace Velmora::Content
