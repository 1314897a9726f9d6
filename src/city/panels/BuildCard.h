// The card on which a building is bought and upgraded. Finishing one leads from here to its reward and the city's.
#pragma once

#include "city/progress/BuildData.h"
#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Building;
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class Sprite;

/// One card serves a whole visit, and so may outlive the scene of the building that it shows.
class BuildCard final : public Component {
public:
    static constexpr std::string_view PATH = "City/Prefab/UpgradePanel.prefab";

    static void Describe(TypeBuilder<BuildCard>& type);

    /// Does nothing for a finished building.
    void InitBuyCard(Building& building);
    Building* CurrentBuilding() const { return _building.Get(); }
    Node& GetTutorialHandTf() const;

    void PlayFadeInAnim();
    void PlayFadeOutAnim();
    /// Closes it, unless it still owes a reward; it then closes by itself.
    void Dismiss();
    void OnUpgradeClicked();

    /// At the end of every click that has bought something.
    Signal<> OnTutorialClickUpgrade;
    /// The card has faded in.
    Signal<> OnUpgradePlayTutorialAnimEvent;

private:
    /// Only an open card sells.
    enum class Phase { Hidden, Opening, Open, Upgrading, Closing };

    void OnCreate() override;

    void ShowCurrencies();
    void ShowPicture(int level);
    void ShowInBuiltIcon(bool isShown);
    void ShowLevel();
    void UpdateUpgradeBtn();

    void Buy();
    /// What the building's last level earns.
    void OweRewards() const;
    void PlayUpgradeAnim();
    Routine FillProgress(float target);
    void ShowUpgradeOnBuilding();
    void Hide();

    // The clips' events.
    void PlayBuildJumpAnimAudio();
    void OnUpgradeAnimPlayedEvent();
    void OnAnimOveredEvent();

    void GiveReward();
    static void OnRewardClaimed(int cityId);

    Ref<Node> _card;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _upgradeBtn;
    Ref<Button> _closeBtn;
    Ref<Image> _buildImg;
    Ref<Image> _progress;
    Ref<ClipPlayer> _anim;
    std::shared_ptr<Sprite> _gemSprite;
    std::shared_ptr<Sprite> _coinSprite;

    Ref<Building> _building;
    BuildData _data;
    Phase _phase = Phase::Hidden;
    TweenHandle _fade;
    /// These two describe one opening, however many levels are bought in it.
    bool _isUpgrade = false;
    int _originBuildingLv = 0;
};

}  // namespace Velmora
