/*
 * Presents a festival's gift box and hands out its skins. `Init` stores the event and starts the
 * shaking box; a tap plays the opening clip, and an event inside that clip swaps the card for the
 * skin. The player then either claims, which unlocks and selects the skins and reloads the scene,
 * or waits, which only unlocks them and sends the picture to the skin button. `Init` has to come
 * before any tap, since title, picture and gifts are read from the stored event.
 */
#include "game/panels/FestivalEventPanel.h"

#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"
#include "skins/SkinManager.h"

namespace Velmora {
namespace {

constexpr float FadeTime = 0.2f;
constexpr float ClearTime = 0.3f;
constexpr float FlightTime = 0.5f;

}  // namespace

VELMORA_COMPONENT(FestivalEventPanel);

void FestivalEventPanel::Describe(TypeBuilder<FestivalEventPanel>& type)
{
    // The clips call these methods by name, so the strings must match the events set in the clips.
    type.Event("OnOpenBoxAnimHandleEvent", &FestivalEventPanel::OnOpenBoxAnimHandleEvent)
        .Event("PlayParticle", &FestivalEventPanel::PlayParticle);
}

void FestivalEventPanel::OnCreate()
{
    _card = Part("SafeArea/Card");
    _box = Part("SafeArea/GiftBox");
    _skinPartTf = Part("SafeArea/SkinPart");
    // Hidden, transparent and deaf to taps until the box opens, so that the cross-fade starts from
    // nothing.
    _skinPartTf->SetActive(false);
    _skinPartTf->Require<CanvasGroup>().SetAlpha(0);
    _skinPartTf->Require<CanvasGroup>().SetInteractable(false);
    _openItBtn = OnClick("SafeArea/Card/OpenBtn", &FestivalEventPanel::OnOpenClicked);
    _claimBtn = OnClick("SafeArea/SkinPart/ClaimBtn", &FestivalEventPanel::OnClaimBtnClicked);
    OnClick("SafeArea/SkinPart/LaterBtn", &FestivalEventPanel::OnLaterBtnClicked);
}

void FestivalEventPanel::Init(const FestivalEventData::Event& skinEvent)
{
    _event = skinEvent;
    Managers::Analytics().LogEvent("Christmas_dialog_show");
    Managers::Audio().PlayOneShot(AudioEffects::ShowDialog);
    _box->Require<ClipPlayer>().Play(OpenBoxAnimKey::BoxShaking);
    _card->Require<ParticleSystem>("Box/light_coins").Play();
    Utils::PlayButtonLoopBreathAnim(*this, _openItBtn->GetNode().Require("Text"));
    StartRoutine(PlayFlagAnim());
    UpdateTitle();
    ShowFirstGift();
}

void FestivalEventPanel::UpdateTitle()
{
    Part<Label>("SafeArea/Title/Content").SetKey(_event.Name + "-title");
}

// Lists just the gifts that the event has, in the order car, theme, guard. With a theme and a
// guard but no car, it gives two pairs, the theme first.
std::vector<std::pair<SkinType, int>> FestivalEventPanel::Gifts() const
{
    std::vector<std::pair<SkinType, int>> gifts;
    for (const auto& [type, id] : {std::pair{SkinType::Car, _event.CarSkinId},
                                   {SkinType::Theme, _event.ThemeSkinId},
                                   {SkinType::Guard, _event.GuardSkinId}}) {
        if (id) {
            gifts.emplace_back(type, *id);
        }
    }
    return gifts;
}

void FestivalEventPanel::ShowFirstGift()
{
    for (const auto& [type, id] : Gifts()) {
        // An id without skin info is passed over and the next gift is tried. If none is known, the
        // picture stays as it was.
        if (const SkinInfo* skin = Managers::Skin().GetSkinInfoById(type, id)) {
            skin->ShowThumbnail(_skinPartTf->Require<Image>("Skin/Image"));
            return;
        }
    }
}

Routine FestivalEventPanel::PlayFlagAnim()
{
    co_await Seconds(0.2f);
    Part<ClipPlayer>("SafeArea/Flags").Play("Flags");
}

void FestivalEventPanel::OnOpenClicked()
{
    // Blocks the open button, so the box cannot be opened twice.
    _card->Require<CanvasGroup>().SetInteractable(false);
    Managers::Audio().PlayOneShot(AudioEffects::OpenBox);
    // The tap's work ends here. The skin appears when this clip reaches its event.
    _box->Require<ClipPlayer>().Play(OpenBoxAnimKey::OpenBox);
}

void FestivalEventPanel::OnOpenBoxAnimHandleEvent(const ClipEvent& event)
{
    // The handler receives the clip's other text events too, and acts on the opening one alone.
    if (event.Text != OpenBoxAnimKey::OpenBoxEventKey) {
        return;
    }
    _skinPartTf->SetActive(true);
    // Card and skin cross-fade in 0.2 seconds. The card is switched off once invisible, and the
    // skin's buttons start to answer only at the end.
    Sequence(this)
        .Append(Tweens::Fade(_card->Require<CanvasGroup>(), 0, FadeTime))
        .Join(Tweens::Fade(_skinPartTf->Require<CanvasGroup>(), 1, FadeTime))
        .Call([this] { _card->SetActive(false); })
        .OnComplete([this] { EnableButton(); })
        .Play();
    Utils::InstantiateFromCommonAb("Done_GetRewards", _box.Get());
    Part<ClipPlayer>(".").Play("SkinPop");
}

// Called from a clip under the name that `Describe` binds.
void FestivalEventPanel::PlayParticle()
{
    Part<ParticleSystem>("SafeArea/done_fireworks_loop").Play();
    _skinPartTf->Require<ParticleSystem>("Skin/light_coins").Play();
}

void FestivalEventPanel::EnableButton()
{
    _skinPartTf->Require<CanvasGroup>().SetInteractable(true);
    Utils::PlayButtonLoopBreathAnim(*this, _claimBtn->GetNode());
}

void FestivalEventPanel::OnClaimBtnClicked()
{
    // Claim and later share this gate, so a quick second tap cannot give the skins out again.
    if (!Settle()) {
        return;
    }
    // Recorded on a claim only; choosing later leaves the current festival as it is.
    Managers::UserData().SetCurrentFestivalId(_event.Id);
    for (const auto& [type, id] : Gifts()) {
        // Selects the skin as well as unlocking it. The reload below then builds the scene with
        // the new choice.
        Managers::Skin().SetCurSkinIdBeforeReload(type, id);
        Managers::Skin().UnlockSkin(type, id);
    }
    StartRoutine(Utils::ReloadScene());
}

void FestivalEventPanel::OnLaterBtnClicked()
{
    if (!Settle()) {
        return;
    }
    for (const auto& [type, id] : Gifts()) {
        // Unlocks without selecting, so the player goes on with the present skins.
        Managers::Skin().UnlockSkin(type, id);
    }
    _skinPartTf->Require<ParticleSystem>("Skin/light_coins").Stop();
    FlyToSkinButton();
}

void FestivalEventPanel::FlyToSkinButton()
{
    Node& picture = _skinPartTf->Require("Skin/Image");
    Node& layer = Part("SkinImgGroup");
    // The picture moves out of `SafeArea` first, because that group fades to 0 and would take the
    // picture with it.
    picture.SetParent(&layer);
    // Converted into the layer's space, since the picture is now its child and `MoveLocal` works
    // in the parent's coordinates.
    const Vec3 target = Utils::ConvertLocPosToLocPos(GameController::Current()->SkinBtn(), layer);
    // Everything else fades for 0.3 seconds, then the picture flies and shrinks for 0.5, so the
    // panel is gone after 0.8.
    Sequence(this)
        .Append(Tweens::Fade(Part<Image>("."), 0, ClearTime))
        .Join(Tweens::Fade(Part<CanvasGroup>("SafeArea"), 0, ClearTime))
        .Append(Tweens::MoveLocal(picture, target, FlightTime))
        .Join(Tweens::Scale(picture, 0.0f, FlightTime))
        .OnComplete([this] {
            GameController::Current()->ShowSkinRemindToast(true);
            GameController::Current()->RebuildCars();
            // Last, because the callback belongs to this panel.
            GetNode().Destroy();
        })
        .Play();
}

}  // namespace Velmora
