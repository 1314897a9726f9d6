// A festival's gift box. The player opens it, and wears its skins at once or keeps them for later.
#pragma once

#include "hud/RewardDialog.h"
#include "skins/catalogue/FestivalEventData.h"
#include "skins/catalogue/SkinType.h"

#include <utility>
#include <vector>

namespace Velmora {

struct ClipEvent;

/// The clips of the gift box, and the moment at which the gift comes out.
namespace OpenBoxAnimKey {
inline constexpr std::string_view OpenBox = "box_open";
inline constexpr std::string_view BoxShaking = "box_shaking";
inline constexpr std::string_view OpenBoxEventKey = "gift_start";
}  // namespace OpenBoxAnimKey

class FestivalEventPanel final : public RewardDialog {
public:
    static constexpr std::string_view PATH = "Game/Panels/FestivalEventPanel.prefab";

    static void Describe(TypeBuilder<FestivalEventPanel>& type);

    void Init(const FestivalEventData::Event& skinEvent);

private:
    void OnCreate() override;

    /// The car, the theme and the grandma, as far as the festival has them.
    std::vector<std::pair<SkinType, int>> Gifts() const;
    void ShowFirstGift();
    void UpdateTitle();
    Routine PlayFlagAnim();

    void OnOpenClicked();
    void OnOpenBoxAnimHandleEvent(const ClipEvent& event);
    void PlayParticle();
    void EnableButton();
    void OnClaimBtnClicked();
    void OnLaterBtnClicked();
    void FlyToSkinButton();

    Ref<Node> _card;
    Ref<Node> _skinPartTf;
    Ref<Node> _box;
    Ref<Button> _openItBtn;
    Ref<Button> _claimBtn;
    FestivalEventData::Event _event;
};

}  // namespace Velmora
