// What the core asks of the skins. `SkinManager` implements it.
#pragma once

namespace Velmora {

class ISkinService {
public:
    /// A soft reset forgets the scene that is about to be reloaded; a hard one also unloads the skins' bundles.
    virtual void ResetSkinMgr(bool isHard) = 0;

protected:
    ~ISkinService() = default;
};

}  // namespace Velmora
