// What the last run compiled, and from what, so that the next can pass over whatever has not changed.
#pragma once

#include "content/Kind.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Velmora::Content {

/// One compiled asset.
struct Product {
    std::string Address;
    std::string AssetType;
    /// Its name in the object store.
    std::string Digest;
    /// Whether that store is the cache, which checkouts may share.
    bool IsCached = false;
    std::vector<Reference> References;
    Location Where;
};

/// All that came of one source.
struct Unit {
    std::string Version;
    /// The digest of every file that was read, by path.
    std::map<std::string, std::string> Inputs;
    std::vector<Product> Products;
};

struct BuildState {
    /// Empty if the file is missing or cannot be understood.
    static BuildState Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    std::map<std::string, Unit> Units;
    /// The digest of each bundle's contents, by name.
    std::map<std::string, std::string> Bundles;
};

}  // namespace Velmora::Content
