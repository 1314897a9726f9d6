/*
 * Registers the forwarding component and the names by which clips reach its four events. Each
 * event goes straight to the building in `BuildingDisplay`, which the scene must therefore have
 * set before a clip plays.
 */
#include "city/buildings/BuildingAnimationEvent.h"

#include "engine/reflect/Describe.h"

namespace Velmora::Script::Build {

VELMORA_COMPONENT(BuildingAnimationEvent);

void BuildingAnimationEvent::Describe(TypeBuilder<BuildingAnimationEvent>& type)
{
    type.Field("BuildingDisplay", &BuildingAnimationEvent::_buildingDisplay)
        .Event("PlayBuildBombAnimAudio", &BuildingAnimationEvent::PlayBuildBombAnimAudio)
        .Event("PlayBuildJumpAnimAudio", &BuildingAnimationEvent::PlayBuildJumpAnimAudio)
        .Event("OnUpgradeAnimPlayedEvent", &BuildingAnimationEvent::OnUpgradeAnimPlayedEvent)
        .Event("OnAnimOveredEvent", &BuildingAnimationEvent::OnAnimOveredEvent);
}

}  // namespace Velmora::Script::Build
