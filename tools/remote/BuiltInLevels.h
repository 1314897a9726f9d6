// The level package that the build made, for those who play its levels with the solver's moves.
#pragma once

#include "engine/assets/AssetStore.h"
#include "levels/package/Package.h"
#include "platform/storage/Folders.h"

namespace Velmora {

inline const Levels::Package& BuiltInLevels()
{
    static const Levels::Package package =
        Levels::ReadPackage(AssetStore::BundleFile(Platform::Folders::FindContent(), "puzzles"));
    return package;
}

}  // namespace Velmora
