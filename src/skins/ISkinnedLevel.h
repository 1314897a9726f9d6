// What the skins ask of the level that is open. `GameController` implements it.
#pragma once

#include "skins/catalogue/SkinType.h"

#include <memory>

namespace Velmora {

class Template;

class ISkinnedLevel {
public:
    /// The skin of that type is about to be unloaded.
    virtual void BeforeSkinChange(SkinType type) = 0;
    /// Dresses the cars or grandmas in the loaded skin of that type.
    virtual void ChangeSkin(SkinType type) = 0;
    /// Builds the walls anew from a theme's piece or, without one, from the default.
    virtual void RefreshWalls(std::shared_ptr<Template> wall) = 0;
    /// The level's index within its sequence.
    virtual int LevelIndex() const = 0;

protected:
    ~ISkinnedLevel() = default;
};

}  // namespace Velmora
