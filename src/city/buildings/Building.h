// One plot of a city scene: locked, for sale, or built to some level. It shows its state and answers taps.
#pragma once

#include "city/progress/BuildData.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Velmora {

class BoxCollider;
class BuildingPendant;
class ClipPlayer;
class Sprite;
class SpriteRenderer;
class Toast;

/// In a scene, a "region" is the landscape and a "block" one of its cities.
class Building final : public Component {
public:
    static constexpr std::string_view Prefix_Building = "Building_";
    static constexpr std::string_view Prefix_Block = "Block_";
    static constexpr std::string_view Prefix_Region = "Region_";
    static constexpr std::string_view Separator_Index = "_";
    static constexpr std::string_view Str_Built = "Built";
    static constexpr std::string_view Str_Inbuilt = "Inbuilt";
    static constexpr int Index_Unset = -1;
    /// Stands for the top level, wherever a picture is asked for.
    static constexpr int C_MaxImageLevel = -1;

    static void Describe(TypeBuilder<Building>& type);

    BuildData Data() const { return {_blockIndex, _buildingIndex}; }
    /// The one shown last.
    std::optional<BuildingState> State() const { return _state; }
    void SetState(std::optional<BuildingState> state) { _state = state; }

    bool CanUpdate() const { return Data().CanAffordUpgrade(); }
    /// Built, and not finished.
    bool IsEnableUpgrade() const;
    bool IsDisableBuildClick() const;
    bool IsPlayingUnlockPartAnim() const;

    void RefreshBuildingStateShow();
    /// Empty for level 0.
    std::shared_ptr<Sprite> GetBuildingSprite(int level) const { return GetBuildingSprite(Data(), level); }
    static std::shared_ptr<Sprite> GetBuildingSprite(const BuildData& data, int level);
    void SetDisplayImg(int imageLevel);
    void InitUnlockShow() { SetDisplayImg(Data().Level()); }
    bool CheckBuildingSprite() const;

    void OnBuildClicked();
    void OnClick() { OnBuildClicked(); }
    void PlayClickAnim();
    /// Shows what was bought on the card, which had opened at `beforeLevel`.
    void PlayUpgradeAnim(int beforeLevel);
    void PopUpEmojiBubble();

    // The clips' events.

    void PlayBuildBombAnimAudio();
    void PlayBuildJumpAnimAudio();
    void PlayUpgradeAudio();
    void OnUpgradeAnimPlayedEvent() { InitUnlockShow(); }
    void OnAnimOveredEvent();

    // For editing a scene.

    /// "0_3_12".
    static std::string GetIndexStr(int region, int block, int building);
    std::string IndexStr() const { return GetIndexStr(_regionIndex, _blockIndex, _buildingIndex); }
    /// 12 for "Building_12".
    static std::optional<int> ConvertIndexFromName(std::string_view name);
    static std::optional<int> ConvertIndexFromTf(const Node* node);
    static std::optional<int> ConvertIndexFromBuilding(const Node* node) { return ConvertIndexFromTf(node); }
    static std::optional<int> ConvertIndexFromBlock(const Node* node) { return ConvertIndexFromTf(node); }
    static std::optional<int> ConvertIndexFromRegion(const Node* node) { return ConvertIndexFromTf(node); }

    /// Finds the parts. A building in a tile map has its two grounds among its siblings.
    void RefreshComp(bool isInTilemap, bool isForce);
    /// These three place a part by the present picture, and do nothing without one.
    void ResetParticlePos();
    void ResetUpdatePos();
    void ResetEmojiArea();

    Ref<SpriteRenderer> BuildingRenderer;
    Ref<SpriteRenderer> UpgradeRender;
    Ref<Node> ParticlePos;
    /// Only a rectangle, in which bubbles appear.
    Ref<BoxCollider> EmojiArea;

private:
    struct EmojiPlace {
        Vec2 Position;
        bool IsLeft;
    };

    void OnCreate() override { RefreshComp(_isInTilemap, false); }
    void OnStart() override { Init(); }
    void OnDestroy() override;

    void Init();
    void RefreshActivation(BuildingState state);
    /// The live one, whose time starts again, or else a new one. Without a key it says that the plot is locked.
    void ShowToast(std::string_view key = {});
    void CreateNewToast();
    EmojiPlace GetRandomEmojiWorldPos();

    int _regionIndex = Index_Unset;
    int _blockIndex = Index_Unset;
    int _buildingIndex = Index_Unset;
    bool _isInTilemap = false;

    Ref<Node> _areaBuilt;
    Ref<Node> _areaInbuilt;
    Ref<Node> _lockStateRoot;
    Ref<Node> _lockState;
    Ref<Node> _lockImg;
    Ref<Node> _forSaleImgRoot;
    Ref<Node> _unlockStateRoot;
    Ref<ClipPlayer> _animation;
    Ref<BuildingPendant> _pendant;
    Ref<Toast> _toast;

    std::optional<BuildingState> _state;
    int _lastRefreshLevel = -1;
};

}  // namespace Velmora
