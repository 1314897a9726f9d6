// Shows off a skin that the player has just won or bought. Its opener decides what Continue leads to.
#pragma once

#include "core/ui/panels/Dialog.h"
#include "skins/catalogue/SkinInfo.h"

namespace Velmora {

class UnlockSkinPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Skin/Prefab/UnlockSkinPanel.prefab";

    static void Describe(TypeBuilder<UnlockSkinPanel>& type);

    /// Marks the type's tab in the shop with a red dot, and starts the show.
    void Init(SkinType skinType, const SkinInfo& info, bool isPlayAudio, bool isPlayFlagAnim);

    /// Before the panel closes.
    Signal<> OnContinueClickEvent;

private:
    void OnCreate() override;
    void InitShow(const SkinInfo& info);
    void OnContinueClicked();

    // The events of the clip "ShowSkin".
    void PlayShowAudio();
    void PlayFlagAnimAndParticle();
    void PlayContentAnim();
    void EnableButton();

    Ref<Button> _continue;
    SkinType _skinType = SkinType::None;
    bool _isPlayAudio = true;
    bool _isPlayFlagAnim = true;
};

}  // namespace Velmora
