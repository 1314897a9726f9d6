/*
 * Runs the upgrade icon of a building and asks the controller for the burst of particles.
 * `SetUpgrade` and `SetParticle` have to come first, since the other methods use what they store.
 * Visibility and picture are separate: one call starts or kills the bob, the other swaps the
 * sprite.
 */
#include "city/buildings/BuildingPendant.h"

#include "city/controller/BuildController.h"
#include "core/scenes/Utils.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora {

namespace {

constexpr float BobRest = 0.1f;
constexpr float BobHeight = 0.5f;
constexpr float BobStroke = 1;

}  // namespace

VELMORA_COMPONENT(BuildingPendant);

std::shared_ptr<Sprite> BuildingPendant::S_NoCoinSp()
{
    return Utils::LoadBuildResTLabelCity<Sprite>("img_update_nocoins");
}

void BuildingPendant::SetUpgrade(SpriteRenderer& upgradeRender)
{
    _upgradeRender = upgradeRender;
    // Kept because `ChangeUpgradeImageShow` overwrites the renderer's sprite and needs this one to
    // go back to.
    _upgradeSp = upgradeRender.GetSprite();
    _restPosition = upgradeRender.GetNode().LocalPosition();
    upgradeRender.GetNode().SetActive(false);
}

void BuildingPendant::PlayUpgradeParticle()
{
    BuildController::Current()->PlayUpgradeParticle(_particleTf->Position());
}

void BuildingPendant::ChangeUpgradeActiveState(bool isActive)
{
    Node& icon = _upgradeRender->GetNode();
    icon.SetActive(isActive);
    if (!isActive) {
        _upgradeAnimSequence.Kill();
    } else if (!_upgradeAnimSequence.IsAlive()) {
        icon.SetLocalPosition(_restPosition);
        // One round takes 0.1 + 1 + 1 = 2.1 and ends at the rest height, so the loop has no
        // visible seam.
        _upgradeAnimSequence = Sequence(this)
                                   .Pause(BobRest)
                                   .Append(Tweens::MoveLocalY(icon, _restPosition.y + BobHeight, BobStroke))
                                   .Append(Tweens::MoveLocalY(icon, _restPosition.y, BobStroke))
                                   .Loops(Tween::Forever)
                                   .Play();
    }
}

void BuildingPendant::ChangeUpgradeImageShow(bool enoughMoney)
{
    _upgradeRender->SetSprite(enoughMoney ? _upgradeSp : S_NoCoinSp());
}

}  // namespace Velmora
