/*
 * Makes its skins once, then passes holders, records and resets on to each of them in turn.
 * `GatherSkins` has to come before `ChangeSkin`, which otherwise reaches no skin and just emits
 * the signal.
 */
#include "skins/framework/SkinChanger.h"

namespace Velmora::Script::Skin {

void SkinChanger::GatherSkins(Node* holder)
{
    if (_skinList.empty()) {
        _skinList = InnerGatherSkins(holder);
    }
    // New skins need this too, since their constructor gathers no parts.
    for (const auto& skin : _skinList) {
        skin->SetSkinHolder(holder);
    }
}

void SkinChanger::ChangeSkin(const SkinRes& record)
{
    for (const auto& skin : _skinList) {
        skin->ChangeSkin(record);
    }
    OnSkinChanged.Emit();
}

void SkinChanger::ResetResettable(bool isHard)
{
    // Resetting comes before clearing, because destroying a skin does not by itself take its
    // copies out of the scene.
    for (const auto& skin : _skinList) {
        skin->ResetSkin(isHard);
    }
    if (isHard) {
        _skinList.clear();
        OnSkinChanged.Clear();
    }
}

std::vector<std::unique_ptr<Skin>> ThemeSkinChanger::InnerGatherSkins(Node* holder)
{
    std::vector<std::unique_ptr<Skin>> skins;
    skins.push_back(std::make_unique<ThemeSkin>(holder));
    return skins;
}

}  // namespace Velmora::Script::Skin
