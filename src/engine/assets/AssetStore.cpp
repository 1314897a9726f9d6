/*
 * Turns an address into a shared asset. Resolve looks the address up in the catalogue, returns the
 * object if it is still alive, and otherwise has Read parse it out of its bundle. The store passes
 * itself to the parser as the resolver, so one load can call Resolve again for the assets it
 * refers to. Assets are remembered by weak pointers only, while archives stay open once used.
 */
#include "engine/assets/AssetStore.h"

#include "engine/reflect/TypeRegistry.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Velmora {

using Platform::Folders;

AssetStore::AssetStore() : AssetStore(Folders::Exists() ? Folders::Get().Content() : Folders::FindContent()) {}

std::filesystem::path AssetStore::BundleFile(const std::filesystem::path& folder, std::string_view name)
{
    return folder / "bundles" / fmt::format("{}.zip", name);
}

const Catalogue& AssetStore::GetCatalogue()
{
    if (!_catalogue) {
        const std::filesystem::path file = _folder / Catalogue::FileName;
        const std::optional<std::string> text = Platform::Files::ReadText(file);
        try {
            _catalogue = Catalogue::Parse(text.value_or(""));
        } catch (const std::exception& error) {
            Log::Error("Cannot read {}: {}", file.string(), text ? error.what() : "the file is missing");
            // Storing an empty catalogue means that the failure is logged once and the file is not
            // tried again.
            _catalogue.emplace();
        }
    }
    return *_catalogue;
}

std::shared_ptr<Asset> AssetStore::Resolve(std::string_view address)
{
    const AssetLocation* location = GetCatalogue().Find(address);
    if (!location) {
        Log::Error("There is no asset at \"{}\"", address);
        return nullptr;
    }
    // The key is the catalogue's address, not the caller's, because Find accepts aliases: "a.png"
    // and "a.svg" may mean one asset.
    if (std::shared_ptr<Asset> loaded = _loaded[location->Address].lock()) {
        return loaded;
    }
    // The address is already in the set only when this call came from within its own loading.
    if (!_beingRead.insert(location->Address).second) {
        Log::Error("Cannot load {}: it holds itself", location->Address);
        return nullptr;
    }
    const std::shared_ptr<Asset> asset = Read(*location);
    // Read turns exceptions into null, so this is reached after a failure too. An address left in
    // the set would be refused from then on.
    _beingRead.erase(location->Address);
    // After a failure this stores an empty pointer, so the next request tries again.
    _loaded[location->Address] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetStore::Read(const AssetLocation& location)
{
    const std::filesystem::path file = BundleFile(_folder, location.Bundle);
    try {
        // The archive is opened only for the first asset from this bundle. If opening throws,
        // nothing is stored.
        const ZipArchive& archive = _archives.try_emplace(location.Bundle, file).first->second;
        return TypeRegistry::ReadAsset(location.Address, archive.Read(location.Address), *this);
    } catch (const std::exception& error) {
        Log::Error("Cannot load {} from {}: {}", location.Address, file.string(), error.what());
        return nullptr;
    }
}

}  // namespace Velmora
