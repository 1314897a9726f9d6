// Sits beside a building's clip player, and passes the clips' events on to the building.
#pragma once

#include "city/buildings/Building.h"

namespace Velmora::Script::Build {

class BuildingAnimationEvent final : public Component {
public:
    static void Describe(TypeBuilder<BuildingAnimationEvent>& type);

    void PlayBuildBombAnimAudio() { _buildingDisplay->PlayBuildBombAnimAudio(); }
    void PlayBuildJumpAnimAudio() { _buildingDisplay->PlayBuildJumpAnimAudio(); }
    void OnUpgradeAnimPlayedEvent() { _buildingDisplay->OnUpgradeAnimPlayedEvent(); }
    void OnAnimOveredEvent() { _buildingDisplay->OnAnimOveredEvent(); }

private:
    Ref<Building> _buildingDisplay;
};

}  // namespace Velmora::Script::Build
