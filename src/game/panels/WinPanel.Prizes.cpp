// The coin box and the level skin, and the ways out of the panel.
#include "game/panels/WinPanel.h"

#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"
#include "game/panels/Roller.h"
#include "skins/SkinManager.h"
#include "skins/popups/UnlockSkinPanel.h"

#include <algorithm>

namespace Velmora {

// Finds the first skin whose condition is not below the number of completed puzzles, which relies
// on the track being sorted by that condition. With conditions 5, 12 and 20, a count of 12 still
// gives the skin at 12, so the win that reaches it can hand it out. A count of 13 gives the one at
// 20, and 21 gives null.
const SkinInfo* WinPanel::GetCurAwardSkinInfo()
{
    const auto& track = Managers::Skin().AllData.SortedCarAndTheme;
    const auto award = std::ranges::lower_bound(track, Managers::UserData().CompletedClassicPuzzleCount(), {},
                                                &SkinInfo::UnlockCondition);
    return award == track.end() ? nullptr : award->get();
}

// Looks up _curSkinInfo by address, so that must be set first. The result is null for the first
// skin of the track, and also when there is no current one.
const SkinInfo* WinPanel::GetBefoAwardSkinInfo() const
{
    const auto& track = Managers::Skin().AllData.SortedCarAndTheme;
    const auto award = std::ranges::find_if(track, [this](const auto& skin) { return skin.get() == _curSkinInfo; });
    return award == track.end() || award == track.begin() ? nullptr : std::prev(award)->get();
}

// Both prizes can fall due in one win, so the two flags are set independently. PlayAnim then
// starts with the coins, and OnCoinsLanded goes on to the skin.
void WinPanel::CheckGetReward()
{
    const UserDataManager& player = Managers::UserData();
    _isGetRewardCoin = player.IsBoxFull();
    if (_isGetRewardCoin) {
        OfferCoins(player.GetCurrentBoxReward(), CoinEarnWay::Box);
    }

    _isUnlockSkin = _curSkinInfo && Managers::Skin().UnlockSkinByLevel(*_curSkinInfo);
    if (_isUnlockSkin) {
        const bool isCar = _curSkinInfo->Type == SkinType::Car;
        Managers::Analytics().LogEvent(isCar ? "Skin_get_car" : "Skin_get_theme", {{"id", _curSkinInfo->Id}});
        _gameController->TryToShowSkinToast();
    }
}

void WinPanel::PlayPrizeAnim(std::string_view clip)
{
    Part<ClipPlayer>(".").Play(clip);
    Managers::Audio().PlayOneShot(AudioEffects::RewardGet);
}

void WinPanel::PlayFlagAnimAndParticle()
{
    Part<ClipPlayer>("SafeArea/Flags").Play("Flags");
    Utils::InstantiateFromCommonAb("Done_GetRewards", &Part("SafeArea/RewardCoin"));
}

// The clip starts after CheckGetReward has called OfferCoins, so the first cell announced already
// multiplies the right sum.
void WinPanel::OnRollerEnbaledEvent()
{
    _roller->EnableRunner();
}

void WinPanel::PlayRewardBreathAnim()
{
    Utils::PlayButtonLoopBreathAnim(*this, _rewardBtn->GetNode());
}

// Both cards were found under the box, so the index of one has a meaning for the other.
void WinPanel::ChangeCoinCardSiblinIndex()
{
    _coinCard->SetSiblingIndex(_skinCard->SiblingIndex());
}

void WinPanel::OnCoinsLanded()
{
    if (_isUnlockSkin) {
        GetSkinRewardAfterCoin();
    } else {
        ClosePanel();
    }
}

void WinPanel::GetSkinRewardAfterCoin()
{
    // The roller is switched off only after it has faded out, and the skin's clip starts after
    // that.
    Sequence(this)
        .Append(Tweens::Fade(_roller->CanvasGp(), 0, FadeTime))
        .Join(Tweens::Fade(Part<CanvasGroup>("SafeArea/RewardCoin"), 0, FadeTime))
        .OnComplete([this] {
            _roller->GetNode().SetActive(false);
            PlayGetSkinAnim();
        })
        .Play();
}

void WinPanel::ShowUnlockSkinPanel()
{
    StopFireworks();
    Panel::Open<UnlockSkinPanel>(
        UnlockSkinPanel::PATH, &_gameController->GameCanvas(), Guard([this](UnlockSkinPanel& popup) {
            // _curSkinInfo is dereferenced unchecked. That holds as long as this event belongs to
            // the GetSkin clip, which is played only after an unlock.
            popup.Init(_curSkinInfo->Type, *_curSkinInfo, false, false);
            // Moving on to the next level is left to the popup's continue button, so ClosePanel is
            // not called on this path.
            popup.OnContinueClickEvent.Connect(_gameController.Get(), &GameController::PlayNext);
        }));
}

void WinPanel::ClosePanel()
{
    StopFireworks();
    _gameController->PlayNext();
}

void WinPanel::StopFireworks()
{
    Part<ParticleSystem>("SafeArea/done_fireworks_loop").Stop();
}

}  // namespace Velmora
