// What the win panels share: a hopping face over words of praise, prizes that pop up, and two buttons to take them.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class CanvasGroup;

class PraiseDialog : public RewardDialog {
protected:
    static constexpr float FadeTime = 0.2f;
    /// How long a prize takes to pop up and settle.
    static constexpr float PrizeTime = 0.7f;

    /// Hides what the opening brings in. The claim and reward buttons are children of `buttonParent`.
    void PreparePraise(Node& buttonParent);
    /// Hides a prize until it is popped.
    Node& PreparePrize(std::string_view path);

    /// Puts the counters over the panel, for the money to fly into. They take no taps there.
    static void ShowCounters();
    void AddFireworks();
    void RemoveFireworks();

    void InitEmojiAndWorld();
    void PlaySmileImgAnim();
    void PlayLevelIndicatorAnim(float duration);
    /// The fanfare, the face and the words, one after another, up to the moment for the prizes.
    Routine PlayGrandPraise();
    void PopPrize(Node& prize);
    void ShowButtons();
    void HideButtons();

    Ref<Node> _smile;
    Ref<CanvasGroup> _textParent;
    Ref<Button> _claimBtn;
    Ref<Button> _rewardBtn;

private:
    Ref<Node> _fireworksParticle;
};

}  // namespace Velmora
