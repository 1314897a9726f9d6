/*
 * Runs a popup whose steps are timed by its own animation clip. Init stores the choices, fills in
 * the text and picture, and only then starts the clip "ShowSkin". The clip's events call back the
 * methods that Describe registers, which play the sound, settle the flags, fade in the text and
 * enable Continue. Until that last call the button is transparent and cannot be tapped. A tap
 * emits the signal for the opener and then closes the panel.
 */
#include "skins/popups/UnlockSkinPanel.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "skins/SkinManager.h"

namespace Velmora {

namespace {

constexpr float FadeTime = 0.2f;
constexpr std::string_view ContentPart = "SafeArea/Bg/ContentPart";
constexpr std::string_view SkinPart = "SafeArea/Bg/SkinPart";

struct Showcase {
    std::string_view TextKey;
    /// Below the node that is named after the type.
    std::string_view Picture;
};

constexpr PerSkinType<Showcase> Showcases{{{
    {"Skin-UnlockCar", "CarImg"},
    {"Skin-UnlockExhaust", "Bg/Image"},
    {"Skin-UnlockTheme", "ThemeImg"},
    {"Skin-UnlockCharacter", "GuardImg"},
}}};

/// Where the clip "Flags" leaves them.
constexpr std::array StillFlagPositions{Vec3(-40, -197, 0), Vec3(-150, -289, 0), Vec3(77, -316, 0)};

}  // namespace

VELMORA_COMPONENT(UnlockSkinPanel);

void UnlockSkinPanel::Describe(TypeBuilder<UnlockSkinPanel>& type)
{
    // The clip refers to these methods by the quoted names, so a name changed here has to be
    // changed in the clip too.
    type.Event("PlayShowAudio", &UnlockSkinPanel::PlayShowAudio)
        .Event("PlayFlagAnimAndParticle", &UnlockSkinPanel::PlayFlagAnimAndParticle)
        .Event("PlayContentAnim", &UnlockSkinPanel::PlayContentAnim)
        .Event("EnableButton", &UnlockSkinPanel::EnableButton);
}

void UnlockSkinPanel::OnCreate()
{
    _continue = OnClick("SafeArea/Bg/ContinueBtn", &UnlockSkinPanel::OnContinueClicked);
    _continue->SetInteractable(false);
    _continue->GetNode().Require<CanvasGroup>().SetAlpha(0);
    Part<CanvasGroup>(ContentPart).SetAlpha(0);
}

void UnlockSkinPanel::Init(SkinType skinType, const SkinInfo& info, bool isPlayAudio, bool isPlayFlagAnim)
{
    Managers::Skin().SetNotify(skinType, true);
    _skinType = skinType;
    _isPlayAudio = isPlayAudio;
    _isPlayFlagAnim = isPlayFlagAnim;
    InitShow(info);
    // Started last, because the clip's events read the two flags stored above.
    Part<ClipPlayer>(".").Play("ShowSkin");
}

void UnlockSkinPanel::InitShow(const SkinInfo& info)
{
    // Without a real type there is no entry in Showcases to read. The text and picture are left
    // alone, but Init still plays the clip, so Continue can still appear.
    if (!IsRealSkinType(_skinType)) {
        return;
    }
    Part(ContentPart).Require<Label>("Content").SetKey(Showcases[_skinType].TextKey);

    Node& skins = Part(SkinPart).Require("Skin");
    // Each type's node is set, not just the wanted one, so exactly one is active whatever state
    // the prefab was saved in.
    for (const SkinType type : AllSkinTypes) {
        skins.Require(NameOf(type)).SetActive(type == _skinType);
    }
    info.ShowThumbnail(skins.Require(NameOf(_skinType)).Require<Image>(Showcases[_skinType].Picture));
}

void UnlockSkinPanel::OnContinueClicked()
{
    OnContinueClickEvent.Emit();
    Close();
}

void UnlockSkinPanel::PlayShowAudio()
{
    if (_isPlayAudio) {
        Managers::Audio().PlayOneShot(AudioEffects::GetSkin);
    }
}

void UnlockSkinPanel::PlayFlagAnimAndParticle()
{
    Node& flags = Part("SafeArea/Bg/Flags");
    if (_isPlayFlagAnim) {
        flags.Require<ClipPlayer>().Play("Flags");
    } else {
        // Without the clip, children 0 to 2 are put straight where it would have left them, so
        // both ways end in the same picture. The node needs at least as many children as there are
        // positions.
        for (int i = 0; i < std::ssize(StillFlagPositions); ++i) {
            flags.Child(i).SetLocalPosition(StillFlagPositions[i]);
        }
    }
    Utils::InstantiateFromCommonAb("Done_GetRewards", &Part(SkinPart));
    Utils::InstantiateFromCommonAb("done_fireworks_loop", &GetNode());
}

void UnlockSkinPanel::PlayContentAnim()
{
    Tweens::Fade(Part<CanvasGroup>(ContentPart), 1, FadeTime).Play();
}

void UnlockSkinPanel::EnableButton()
{
    Managers::Audio().PlayOneShot(AudioEffects::ShowTap);
    _continue->SetInteractable(true);
    Tweens::Fade(_continue->GetNode().Require<CanvasGroup>(), 1, FadeTime).Play();
    // The text starts to breathe after the same 0.2 seconds that the button takes to fade in.
    Tweens::After(this, FadeTime,
                  [this] { Utils::PlayButtonLoopBreathAnim(*this, _continue->GetNode().Require("Text")); });
}

}  // namespace Velmora
