// What the coin and the gem counter share: the balance, the popup that announces a gain, the shake and the fades.
#pragma once

#include "core/scenes/HudUtils.h"
#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"

#include <string_view>

namespace Velmora {

class Button;
class ClaimWorthAnimator;
class UserDataManager;

class MoneyHud : public HudCounter {
public:
    static constexpr float ShakeValue = 10;

    void SetTop() override;
    void FadeIn(bool isInteractable) override;
    void FadeOut();
    /// Also hides the plus sign.
    void DisableButton() override;
    void Shake();

    ClaimWorthAnimator& ClaimAnimator() const { return *_claimAnimator; }

protected:
    void OnCreate() override;

    Node& Icon() const { return *_icon; }

private:
    virtual int Balance(const UserDataManager& player) const = 0;
    virtual Signal<int>& BalanceChanged(UserDataManager& player) const = 0;
    /// The address of the panel that a tap opens.
    virtual std::string_view OfferPath() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    void OnBalanceChanged(int amount);
    /// The balance changes only at its end, when the claim flight has landed.
    void PlayIncrementsAnim(int count);
    void UpdateValue();
    void OpenOffer();
    void FadeTo(float alpha);

    Ref<ClaimWorthAnimator> _claimAnimator;
    Ref<Node> _bg;
    Ref<Button> _button;
    Ref<Node> _incrementsBg;
    Ref<Node> _icon;
    Connection _balanceListener;
    /// A merge with the server's copy replaces the balance without a change event.
    Connection _mergeListener;
    TweenHandle _shakeSeq;
    TweenHandle _fade;
    // The rest heights are read once, so that shakes and popups that overlap cannot shift them.
    float _posY = 0;
    float _incrementsY = 0;
};

}  // namespace Velmora
