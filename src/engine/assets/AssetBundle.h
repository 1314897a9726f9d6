// A named group of assets in one ZIP file.
#pragma once

#include "engine/assets/Handle.h"
#include "platform/base/Bytes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class AssetBundle;
class ZipArchive;

using BundleHandle = TypedHandle<std::shared_ptr<AssetBundle>>;

/// Where a name is asked for, an address or a short name will do: "Cars/Car2x3.prefab" or "Car2x3". A name that the
/// bundle does not hold gives an empty result and logs nothing. Only the game's own bundles hold assets; of one from
/// elsewhere, nothing but the raw bytes can be had.
class AssetBundle {
public:
    /// One of the game's own bundles. Empty if there is none of that name; a damaged one also logs an error.
    static std::shared_ptr<AssetBundle> Load(std::string_view name);
    static BundleHandle LoadAsync(std::string_view name);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    /// Empty if the bytes are not an archive.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, Bytes bytes);

    AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive, bool isBuiltIn);
    ~AssetBundle();

    const std::string& Name() const { return _name; }
    /// In the bundle's order.
    std::vector<std::string> EntryNames() const { return Matching(std::nullopt); }
    bool Contains(std::string_view name) const { return !Matching(name).empty(); }

    /// The first entry of that name that is a `T`. It stays loaded for at least as long as the bundle.
    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(std::string_view name)
    {
        for (const std::string& entry : Matching(name)) {
            if (std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(LoadEntry(entry))) {
                return asset;
            }
        }
        return nullptr;
    }

    template <class T = Asset>
    std::vector<std::shared_ptr<T>> LoadAllAssets()
    {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& entry : EntryNames()) {
            if (std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(LoadEntry(entry))) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    /// None if the entry is missing, damaged or absurdly large.
    std::optional<Bytes> ReadBytes(std::string_view name) const;

    /// Closes the file and leaves the bundle empty. Assets that others hold live on.
    void Unload();

private:
    std::vector<std::string> Matching(std::optional<std::string_view> name) const;
    std::shared_ptr<Asset> LoadEntry(const std::string& entry);

    std::string _name;
    std::unique_ptr<ZipArchive> _archive;
    bool _isBuiltIn;
    std::set<std::shared_ptr<Asset>> _held;
};

}  // namespace Velmora
