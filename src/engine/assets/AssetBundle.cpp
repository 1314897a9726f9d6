/*
 * Opens ZIP archives as bundles and finds what they hold by name. Matching turns a name into
 * archive entries, and every query for names, assets or bytes goes through it. Bytes come from the
 * bundle's own archive, whereas assets come from AssetStore, so they are the same objects that the
 * rest of the game shares. The flag set at loading decides whether that second route is open.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadQueue.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace Velmora {
namespace {

/// Damage to the game's own files is an error. From elsewhere it has to be expected.
void ReportDamage(bool isBuiltIn, std::string_view what, const std::exception& error)
{
    Log::Write(isBuiltIn ? Log::Level::Error : Log::Level::Warning,
               fmt::format("Cannot read {}: {}", what, error.what()));
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive, bool isBuiltIn)
    : _name(std::move(name)), _archive(std::move(archive)), _isBuiltIn(isBuiltIn)
{
}

// Defined here because the header only declares ZipArchive, and destroying the unique_ptr needs
// the complete type.
AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string_view name)
{
    // A slash would lead to some other folder, so such a name gives null before a path is built.
    const bool isPlainName = name.find('/') == name.npos;
    return isPlainName ? LoadFromFile(AssetStore::BundleFile(AssetStore::Get().Folder(), name)) : nullptr;
}

BundleHandle AssetBundle::LoadAsync(std::string_view name)
{
    return BundleHandle(LoadQueue::Get().Start(std::string(name), [](Operation& load) {
        const std::shared_ptr<AssetBundle> bundle = Load(load.Name);
        bundle ? load.Succeed(bundle) : load.Fail("The bundle did not load");
    }));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file)
{
    if (!Platform::Files::Exists(file)) {
        return nullptr;
    }
    const std::string name = file.stem();
    // The paths are compared as written, without asking the file system. For
    // "content/bundles/cars.zip" the stem "cars" rebuilds the same path if the store's folder is
    // "content"; another spelling of that path counts as a file from elsewhere.
    const bool isBuiltIn = AssetStore::Exists() && file == AssetStore::BundleFile(AssetStore::Get().Folder(), name);
    try {
        return std::make_shared<AssetBundle>(name, std::make_unique<ZipArchive>(file), isBuiltIn);
    } catch (const ContentError& error) {
        ReportDamage(isBuiltIn, file.string(), error);
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, Bytes bytes)
{
    try {
        // The name is copied rather than moved, since the handler below still needs it.
        return std::make_shared<AssetBundle>(name, std::make_unique<ZipArchive>(std::move(bytes)), false);
    } catch (const ContentError& error) {
        ReportDamage(false, fmt::format("the bundle {}", name), error);
        return nullptr;
    }
}

std::vector<std::string> AssetBundle::Matching(std::optional<std::string_view> name) const
{
    std::vector<std::string> entries;
    // After Unload there is no archive, so every query comes back empty.
    if (_archive) {
        for (const std::string& entry : _archive->Names()) {
            if (!name || entry == *name || AssetNameOf(entry) == *name) {
                entries.push_back(entry);
            }
        }
    }
    return entries;
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(const std::string& entry)
{
    // Asking the catalogue first keeps an unlisted entry silent, where Resolve would log an error.
    if (!_isBuiltIn || !AssetStore::Get().GetCatalogue().Find(entry)) {
        return nullptr;
    }
    // The insertion yields the stored element whether it is new or was there already, so repeated
    // loads hold an asset once.
    return *_held.insert(AssetStore::Get().Resolve(entry)).first;
}

std::optional<Bytes> AssetBundle::ReadBytes(std::string_view name) const
{
    const std::vector<std::string> entries = Matching(name);
    try {
        // An empty list also covers the unloaded bundle, so the archive is not touched when it is
        // null. Of several matches the first in archive order is read.
        return entries.empty() ? std::nullopt : std::optional(_archive->Read(entries.front()));
    } catch (const ContentError& error) {
        ReportDamage(_isBuiltIn, fmt::format("{} in the bundle {}", name, _name), error);
        return std::nullopt;
    }
}

void AssetBundle::Unload()
{
    _archive.reset();
    _held.clear();
}

}  // namespace Velmora
