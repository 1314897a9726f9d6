// The grandma. She walks her path there and back, waits for cars in her way, and throws out any that runs into her.
#pragma once

#include "engine/scene/Node.h"
#include "game/levels/IVec2.h"
#include "skins/mesh/MeshCompEx.h"

#include <optional>
#include <span>

namespace Velmora {

class ClipPlayer;
class GuardSkinData;
class Metrics;

/// Her first child holds the skin's model.
class GuardController final : public Component {
public:
    static constexpr float GRANDMA_MOVING_DURATION = 0.5f;
    static constexpr float GRANDMA_TURN_DURATION = 0.5f;
    static constexpr std::string_view STR_ANIM_WALK = "Walk";
    static constexpr std::string_view STR_ANIM_FIGHT = "Fight";

    /// Puts her on the first of the path's corners, facing the second. On a path of no length she stands still.
    void SetPathPositions(const Metrics& metrics, std::span<const IVec2> points);

    /// She turns to the car that hit her, fights, and is gone.
    void PlayCrashAnim(Vec3 turnOrientation);

    /// The player's current skin.
    void ApplySkin();
    /// Her clip goes on from where `BeforeSkinChange` left it.
    void ChangeSkin(GuardSkinData& skin);
    void BeforeSkinChange();

private:
    void OnCreate() override;
    void OnStart() override;

    void InitGrandmaOrientation();
    Routine Walk();
    Routine WalkLeg(int index);
    Routine MoveToPosition(Vec3 target);
    /// From that corner to the next in the sense she is walking.
    Vec3 GetOffset(int index) const;
    void TurnGrandma(int index) { PlayTurnGradMaAnim(GetOffset(index)); }
    void TurnBackGrandma();
    /// Only ever by a quarter turn.
    void PlayTurnGradMaAnim(Vec3 turnOrientation);

    void PlayClip(std::string_view name);
    Routine DestroySelf();
    void ClearRoot();

    std::vector<IVec2> _pathPositions;
    Vec3 _moveOrientation{0};
    bool _isBack = false;

    Ref<Node> _rootTf;
    std::optional<MeshCompEx> _rootMeshEx;
    Ref<ClipPlayer> _animation;
    /// Empty while she stands.
    std::string_view _curAnmName;
    float _normalizedTimeBeforeChange = 0;
};

}  // namespace Velmora
