// Owns the skins of one type, changes them together, and says when it has.
#pragma once

#include "engine/base/Signal.h"
#include "skins/framework/ThemeSkin.h"

namespace Velmora::Script::Skin {

class SkinChanger : public IResettable {
public:
    virtual ~SkinChanger() = default;

    /// Makes the skins the first time, and after that moves them to the new holder.
    void GatherSkins(Node* holder);
    void ChangeSkin(const SkinRes& record);
    /// A hard reset also drops the skins and the listeners.
    void ResetResettable(bool isHard) override;
    void ResetSkinChanger(bool isHard) { ResetResettable(isHard); }

    /// Also when no skin had anything to change.
    Signal<> OnSkinChanged;

private:
    virtual std::vector<std::unique_ptr<Skin>> InnerGatherSkins(Node* holder) = 0;

    std::vector<std::unique_ptr<Skin>> _skinList;
};

class ThemeSkinChanger final : public SkinChanger {
    std::vector<std::unique_ptr<Skin>> InnerGatherSkins(Node* holder) override;
};

}  // namespace Velmora::Script::Skin
