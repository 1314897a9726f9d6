/*
 * Links what was compiled source by source into one catalogue and a set of bundles. Products are
 * first indexed by address and placed in bundles, then their references are checked against that
 * index. Derived assets come next: their digests cover all that they refer to, and the other
 * assets are packed before they are compiled. Packing compares digests with those of the last run
 * and rewrites just the bundles that differ. The steps lean on one another, so each expects the
 * earlier ones to have passed without a fault.
 */
#include "content/pipeline/Build.h"

#include "content/kinds/Strings.h"
#include "engine/assets/AssetStore.h"
#include "platform/base/Digest.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace Velmora::Content {

void Build::IndexProducts()
{
    // The index points into the products of the state, so no unit may gain or lose products from
    // here on.
    for (auto& [name, unit] : _state.Units) {
        for (Product& product : unit.Products) {
            // A second product with the same address does not replace the first; the fault names
            // both places.
            if (const auto [first, isNew] = _products.emplace(product.Address, &product); !isNew) {
                _faults.Add(SourceError(product.Where, fmt::format("{} is declared twice", product.Address))
                                .WithNote(first->second->Where, "also here"));
            }
        }
    }
    std::map<std::filesystem::path, AssetLocation> placements;
    for (const auto& entry : _products) {
        const Product& product = *entry.second;
        const std::filesystem::path folder = std::filesystem::path(product.Address).parent_path();
        if (!placements.contains(folder)) {
            // If this throws, the lookup below adds an empty placement, so a broken bundle file is
            // not tried again for the same folder. Placements are worked out anew on every run and
            // are no part of a unit's inputs.
            _faults.Try(product.Where, {}, [&] { placements[folder] = PlacementOf(folder, _tree); });
        }
        _catalogue.Add({product.Address, product.AssetType, placements[folder].Bundle, placements[folder].Labels});
    }
}

void Build::CheckReferences()
{
    // String tables are stored by the digest of their bytes in the object store, not in the cache,
    // so the default one is read from there.
    const std::set<std::string> keys = Strings::KeysOf(_objects.Read(_products.at(Strings::DefaultAddress())->Digest));
    for (const auto& entry : _products) {
        const Product& product = *entry.second;
        for (const Reference& reference : product.References) {
            _faults.Try(product.Where, "needed here", [&] {
                if (reference.To == Reference::Target::Asset) {
                    CheckAssetReference(reference);
                } else if (!keys.contains(reference.Name)) {
                    const std::vector<std::string_view> known(keys.begin(), keys.end());
                    throw SourceError(reference.Where, DescribeUnknown("string key", reference.Name, known));
                }
            });
        }
    }
}

void Build::CheckAssetReference(const Reference& reference) const
{
    const AssetLocation* target = _catalogue.Find(reference.Name);
    if (!target) {
        std::vector<std::string_view> known;
        for (const auto& [address, product] : _products) {
            known.push_back(address);
        }
        throw SourceError(reference.Where, DescribeUnknown("asset", reference.Name, known));
    }
    // The spaces make the search match whole words, so one reference can accept several types:
    // "Texture Sprite" accepts a Sprite, but not a type called "Text".
    const auto spaced = [](std::string_view words) { return fmt::format(" {} ", words); };
    if (!reference.AssetType.empty() && spaced(reference.AssetType).find(spaced(target->Type)) == std::string::npos) {
        throw SourceError(reference.Where, fmt::format("expected a {}, but {} is a {}", reference.AssetType,
                                                       reference.Name, target->Type));
    }
}

void Build::GatherDigests(const Product& product, std::set<std::string>& digests) const
{
    for (const Reference& reference : product.References) {
        const bool isAsset = reference.To == Reference::Target::Asset;
        // CheckReferences has already found every asset named here, so the lookup cannot come back
        // empty. A reference to a string counts as one to the whole default table, and any change
        // to that table changes the digest.
        const Product& target =
            *_products.at(isAsset ? _catalogue.Find(reference.Name)->Address : Strings::DefaultAddress());
        // Going deeper only for a new entry visits a shared asset once and ends the walk when
        // assets refer to each other in a circle.
        if (digests.insert(target.Address + target.Digest).second) {
            GatherDigests(target, digests);
        }
    }
}

void Build::CompileDerived()
{
    // All digests are worked out before any is stored. Otherwise a derived asset that refers to
    // another would get a digest that depends on the order of the jobs.
    std::vector<std::pair<const Job*, std::string>> derived;
    for (const Job& job : _jobs) {
        if (job.Of->ItsKind->GetCost() == Kind::Cost::Derived) {
            std::set<std::string> digests = {job.Result.Digest};
            GatherDigests(job.Result, digests);
            // The set is sorted, so the order in which references are met does not matter.
            derived.emplace_back(&job, Platform::Digest::Sha256(fmt::format("{}", fmt::join(digests, " "))));
        }
    }
    for (const auto& [job, digest] : derived) {
        // This changes the product in the state, which is what gets packed and saved. The job's
        // own copy keeps the digest of its document.
        _products.at(job->Result.Address)->Digest = digest;
    }
    // The cache already holds the result for the same inputs, so what remains is new or forced.
    std::erase_if(derived, [this](const auto& each) {
        return _cache.Has(each.second) && !IsForced(each.first->Of->File->Path());
    });
    if (derived.empty()) {
        return;
    }

    // The bundles have to be on disk before the derived kinds compile. Run packs again afterwards,
    // which adds the new assets.
    Pack();
    std::set<const Kind*> kinds;
    for (const auto& each : derived) {
        const Job& job = *each.first;
        kinds.insert(job.Of->ItsKind);
        _faults.Try(job.Result.Where, fmt::format("while compiling {}", job.Result.Address),
                    [&] { _cache.Write(each.second, job.Of->ItsKind->Compile(job.Expanded)); });
        ++_compiled;
    }
    for (const Kind* kind : kinds) {
        kind->Finish();
    }
}

void Build::Pack()
{
    std::map<std::string, std::vector<const Product*>> bundles;
    std::map<std::string, std::string> listings;
    std::set<std::string> forced;
    for (const auto& [address, product] : _products) {
        // Derived assets are still missing when the rest is packed for them.
        if (StoreOf(*product).Has(product->Digest)) {
            const std::string& name = _catalogue.Find(address)->Bundle;
            bundles[name].push_back(product);
            // Products come in order of address, so equal contents give an equal listing.
            listings[name] += address + product->Digest;
            // A forced asset may get new bytes under its old digest, which the listing would not
            // show.
            if (IsForced(product->Where.File)) {
                forced.insert(name);
            }
        }
    }

    std::vector<std::string> stale;
    std::map<std::string, std::string> digests;
    for (const auto& [name, listing] : listings) {
        digests[name] = Platform::Digest::Sha256(listing);
        // A name that the last run did not have gets an empty digest here, which equals no real
        // one.
        if (_state.Bundles[name] != digests[name] || forced.contains(name) ||
            !Platform::Files::Exists(AssetStore::BundleFile(_options.OutputFolder, name))) {
            stale.push_back(name);
        }
    }
    ForEachInParallel(stale.size(), [&](std::size_t index) {
        const std::vector<const Product*>& products = bundles.at(stale[index]);
        if (!_faults.Try(products.front()->Where, {}, [&] { PackBundle(stale[index], products); })) {
            // An empty digest makes the next run pack this bundle again. The threads change values
            // under different keys that already exist, so they need no lock.
            digests.at(stale[index]).clear();
        }
    });
    // Only bundles that this tool made are ever removed: others write to the same folder.
    for (const auto& [name, digest] : _state.Bundles) {
        if (!digests.contains(name)) {
            Platform::Files::Remove(AssetStore::BundleFile(_options.OutputFolder, name));
        }
    }
    _isStateChanged |= _state.Bundles != digests;
    _state.Bundles = std::move(digests);

    const std::filesystem::path file = _options.OutputFolder / Catalogue::FileName;
    // The catalogue follows the bundles that it names, and is left untouched if its text is the
    // same.
    if (const std::string text = _catalogue.Serialize(); Platform::Files::ReadText(file) != text) {
        ReplaceFile(file, AsBytes(text));
    }
}

void Build::PackBundle(const std::string& name, const std::vector<const Product*>& products) const
{
    std::vector<ZipArchive::Entry> entries;
    for (const Product* product : products) {
        entries.push_back({product->Address, StoreOf(*product).Read(product->Digest)});
    }
    // Stored as they are, since unpacking would be paid for in the middle of a frame.
    ReplaceFile(AssetStore::BundleFile(_options.OutputFolder, name),
                ZipArchive::Pack(entries, ZipArchive::Compression::None));
}

}  // namespace Velmora::Content
