// Reads the compiled content, and sees to it that each asset is in memory at most once. Game code uses `Assets`.
#pragma once

#include "engine/assets/Catalogue.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Asset.h"
#include "platform/base/Service.h"

#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>

namespace Velmora {

class AssetStore final : public Service<AssetStore>, public AssetResolver {
public:
    /// Over the game's own content.
    AssetStore();
    explicit AssetStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Where the bundle of that name is, in a folder of compiled content.
    static std::filesystem::path BundleFile(const std::filesystem::path& folder, std::string_view name);

    const std::filesystem::path& Folder() const { return _folder; }

    /// Read at first use. If that fails, an error is logged and it is empty.
    const Catalogue& GetCatalogue();

    /// Empty, with an error logged, when there is no such asset or it is malformed.
    std::shared_ptr<Asset> Resolve(std::string_view address) override;

private:
    std::shared_ptr<Asset> Read(const AssetLocation& location);

    std::filesystem::path _folder;
    std::optional<Catalogue> _catalogue;
    std::unordered_map<std::string, ZipArchive> _archives;
    std::unordered_map<std::string, std::weak_ptr<Asset>> _loaded;
    std::set<std::string> _beingRead;
};

}  // namespace Velmora
