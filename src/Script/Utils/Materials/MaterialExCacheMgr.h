// One shared material for each pair of smoothness and metallic values, whatever the colour.
#pragma once

#include "Script/Utils/Materials/MaterialCompEx.h"

#include <map>

namespace Velmora::Script::Utils {

class MaterialExCacheMgr {
public:
    using Snapshot = std::shared_ptr<MaterialCompEx>;

    static constexpr std::string_view DefaultMaterialPath = "Materials/DefaultPropertyColor.mat";

    static MaterialExCacheMgr& Ins();

    /// Of the default property-colour material, which is loaded on first use and cached as a kept entry.
    const Snapshot& PropertyColorMatTemplate();

    /// Makes it from the template the first time it is asked for.
    std::shared_ptr<Material> GetCachedPropertyColorMaterial(const MaterialCompEx& snapshot);
    std::shared_ptr<Material> GetCachedMaterial(const Hash128& hash) const;

    /// These two throw `std::invalid_argument` for an identity that is cached already.
    void AddCachedMaterial(const Snapshot& snapshot, bool isClone);
    void AddKeptCachedMaterial(const Snapshot& snapshot);
    void TryAddCachedMaterial(const Snapshot& snapshot);

    /// Kept entries go only by force. An entry that goes has its snapshot reset.
    void RemoveCachedMaterial(const Hash128& hash, bool isForce);
    void ClearCachedMaterial(bool isForce);

private:
    struct MaterialCompCache {
        Snapshot MatEx;
        bool IsKeep = false;

        bool Reset(bool isForce) const;
    };

    void Add(Hash128 hash, MaterialCompCache entry);

    Snapshot _template;
    std::map<Hash128, MaterialCompCache> _entries;
};

}  // namespace Velmora::Script::Utils
