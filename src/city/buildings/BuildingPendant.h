// What hangs about a building: the bobbing icon that offers an upgrade, and the burst that follows one.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Sprite;
class SpriteRenderer;

class BuildingPendant final : public Component {
public:
    /// The icon for an upgrade that the player cannot afford.
    static std::shared_ptr<Sprite> S_NoCoinSp();

    /// Takes the icon over, and hides it.
    void SetUpgrade(SpriteRenderer& upgradeRender);
    void SetParticle(Node& particleTf) { _particleTf = particleTf; }

    void PlayUpgradeParticle();
    void ChangeUpgradeActiveState(bool isActive);
    void ChangeUpgradeImageShow(bool enoughMoney);

private:
    Ref<SpriteRenderer> _upgradeRender;
    std::shared_ptr<Sprite> _upgradeSp;
    Ref<Node> _particleTf;
    TweenHandle _upgradeAnimSequence;
    /// Kept, so that a bob that is cut short cannot leave the icon higher each time.
    Vec3 _restPosition{0};
};

}  // namespace Velmora
