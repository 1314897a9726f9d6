/*
 * Hands out shared materials by the identity of a snapshot. The template is loaded first and sits
 * in the same map as a kept entry; other property-colour materials are cloned from it when first
 * asked for, and then given the snapshot's values. Snapshots can also be added directly, under
 * their hash. Removal resets an entry's snapshot before the entry is erased.
 */
#include "Script/Utils/Materials/MaterialExCacheMgr.h"

#include "Script/Utils/Values/FennSingleton.h"
#include "engine/assets/Assets.h"
#include "platform/base/Log.h"

namespace Velmora::Script::Utils {

MaterialExCacheMgr& MaterialExCacheMgr::Ins()
{
    return FennSingleton<MaterialExCacheMgr>::Instance();
}

const MaterialExCacheMgr::Snapshot& MaterialExCacheMgr::PropertyColorMatTemplate()
{
    // A forced removal resets the template, which is then loaded again.
    if (!_template || !_template->OrgMat()) {
        const auto material = Assets::Load<Material>(DefaultMaterialPath);
        if (!material) {
            throw ContentError("the default property-colour material is missing");
        }
        _template = std::make_shared<MaterialCompEx>(material);
        // The loaded material serves as its own clone, so a snapshot with the template's values
        // gets the default material itself.
        _template->SetClonedMat(material);
        _template->LoadPropBlockColorMatProps();
        // Assignment replaces an entry that was added under this identity earlier, where Add would
        // throw.
        _entries[_template->HashId()] = {_template, true};
    }
    return _template;
}

std::shared_ptr<Material> MaterialExCacheMgr::GetCachedPropertyColorMaterial(const MaterialCompEx& snapshot)
{
    // The template comes first because creating it writes to the map: a snapshot with its identity
    // must find that entry, not make a second one.
    const Snapshot& source = PropertyColorMatTemplate();
    MaterialCompCache& entry = _entries[snapshot.PropertyColorId()];
    // The lookup inserts an empty entry for a new identity, which is filled here. With a preset
    // id, the first snapshot to use it decides the values.
    if (!entry.MatEx || !entry.MatEx->ClonedMat()) {
        entry.MatEx = source->Clone();
        entry.MatEx->ApplyToClonedMat(snapshot);
    }
    return entry.MatEx->ClonedMat();
}

std::shared_ptr<Material> MaterialExCacheMgr::GetCachedMaterial(const Hash128& hash) const
{
    if (hash.empty()) {
        Log::Error("not valid hash code");
    }
    const auto entry = _entries.find(hash);
    return entry == _entries.end() ? nullptr : entry->second.MatEx->ClonedMat();
}

void MaterialExCacheMgr::AddCachedMaterial(const Snapshot& snapshot, bool isClone)
{
    // A stored clone shields the caller's snapshot from the reset on removal; without isClone, the
    // caller's own snapshot is reset.
    Add(snapshot->HashId(), {isClone ? snapshot->Clone() : snapshot, false});
}

void MaterialExCacheMgr::AddKeptCachedMaterial(const Snapshot& snapshot)
{
    Add(snapshot->HashId(), {snapshot, true});
}

void MaterialExCacheMgr::TryAddCachedMaterial(const Snapshot& snapshot)
{
    if (!_entries.contains(snapshot->HashId())) {
        AddCachedMaterial(snapshot, true);
    }
}

void MaterialExCacheMgr::RemoveCachedMaterial(const Hash128& hash, bool isForce)
{
    if (const auto entry = _entries.find(hash); entry != _entries.end() && entry->second.Reset(isForce)) {
        _entries.erase(entry);
    }
}

void MaterialExCacheMgr::ClearCachedMaterial(bool isForce)
{
    // The test itself resets each entry it lets go; kept entries pass through untouched unless
    // forced.
    std::erase_if(_entries, [isForce](const auto& entry) { return entry.second.Reset(isForce); });
}

bool MaterialExCacheMgr::MaterialCompCache::Reset(bool isForce) const
{
    if (IsKeep && !isForce) {
        return false;
    }
    MatEx->Reset();
    return true;
}

void MaterialExCacheMgr::Add(Hash128 hash, MaterialCompCache entry)
{
    if (!_entries.emplace(std::move(hash), std::move(entry)).second) {
        throw std::invalid_argument("a material with this identity is cached already");
    }
}

}  // namespace Velmora::Script::Utils
