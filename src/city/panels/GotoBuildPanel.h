// Invites the player to the city. It works wherever its template is placed, and goes with its scene.
#pragma once

#include "city/panels/CelebrationDialog.h"

namespace Velmora {

class GotoBuildPanel final : public CelebrationDialog {
public:
    void OnGoBtnClcked();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(PlayAnim()); }
    Routine PlayAnim();
};

}  // namespace Velmora
